/*
 * Keeps one table of texts per language and answers lookups from the active one alone.
 * Alternatives in a key are expanded while a language is added, so a lookup is a plain exact
 * match. Texts of another language reach the active table only through fillGapsFrom(), which
 * therefore belongs after the languages are loaded and the active one is set. Switching languages
 * also hides and shows the registered sprites' parts, which are found by name.
 */
#include "varnholt/language/Language.h"

#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"
#include "varnholt/util/FileUtility.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

namespace varnholt {

namespace {

constexpr int DEFAULT_FONT_SIZE = 20;
constexpr int SMALLEST_FONT_SIZE = 8;
constexpr int LARGEST_FONT_SIZE = 64;
/// Each bar in a key can double the number of keys that it stands for.
constexpr int MAX_BARS_IN_A_KEY = 12;

// The pieces are views into `text`, whose characters must outlive them. There is one piece more
// than there are separators, so an empty text gives one empty piece; getLineCombinations() relies
// on that, since a group without options would wipe out its combinations.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

// For a text of blanks only, the first search finds nothing and min() cuts everything away; the
// second then yields npos, and npos + 1 wraps to 0, so the result is empty.
std::string_view trim(std::string_view text) {
    constexpr std::string_view BLANKS = "\t\n\v\f\r ";
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

std::string_view unquote(std::string_view value) {
    if (!value.starts_with('"')) {
        return value;
    }
    // The last character goes whatever it is, and in UTF-8 it may be several bytes long.
    std::size_t last = value.size() - 1;
    // Steps back over UTF-8 continuation bytes to the start of the last character. The opening
    // quote is no such byte, so the loop stops there at the latest; then `last` is 0 and nothing
    // remains, as for a value that is a single quote.
    while ((static_cast<unsigned char>(value[last]) & 0xC0U) == 0x80U) {
        --last;
    }
    return last == 0 ? std::string_view() : value.substr(1, last - 1);
}

// The options form the outer loop, so the groups appended earlier vary fastest: a, b with the
// options c, d gives ac, bc, ad, bd.
std::vector<std::string> appendGroup(const std::vector<std::string>& combinations,
                                     const std::vector<std::string_view>& options) {
    std::vector<std::string> longer;
    for (const std::string_view option : options) {
        for (const std::string& combination : combinations) {
            longer.emplace_back(combination).append(option);
        }
    }
    return longer;
}

void showLanguageParts(runtime::DisplayObject& object, const std::string& language, bool visible) {
    // With an empty code the search below would be for "Language" alone and would match the parts
    // of every language.
    if (language.empty()) {
        return;
    }
    if (object.name().find("Language" + language) != std::string::npos) {
        object.setVisible(visible);
    }
    if (const auto* sprite = dynamic_cast<const runtime::Sprite*>(&object)) {
        for (const auto& child : sprite->children()) {
            showLanguageParts(*child, language, visible);
        }
    }
}

} // namespace

const Language::Table Language::names = {
    {"en", "English"}, {"hr", "Croatian"}, {"fr", "French"},   {"de", "German"}, {"pt", "Portuguese"},
    {"ru", "Russian"}, {"es", "Spanish"},  {"ja", "Japanese"}, {"ko", "Korean"}, {"zh", "Chinese"},
};

Language& Language::shared() {
    static Language instance;
    return instance;
}

// Assigns a fresh value to the same object, so references to the shared instance stay valid. The
// sprites registered so far are forgotten too and keep the visibility they have.
void Language::reset() {
    shared() = {};
}

Language::Table Language::parseSimpleYAML(std::string_view data) {
    Table table;
    for (const std::string_view line : split(data, '\n')) {
        // Only the first colon separates, so a value may hold more of them: "title: Act 2: Night"
        // gives "Act 2: Night". When a key comes twice, the later line wins.
        const auto colon = line.find(':');
        const auto key = trim(line.substr(0, colon));
        if (colon != std::string_view::npos && !key.empty() && !key.starts_with('#')) {
            table[std::string(key)] = unquote(trim(line.substr(colon + 1)));
        }
    }
    return table;
}

std::vector<std::string> Language::getLineCombinations(std::string_view line) {
    std::vector<std::string> combinations{""};
    // Each turn takes the text up to the next brace, and that brace decides whether the following
    // piece is a group. "{a|b}c" gives the pieces "", "a|b" and "c", hence ac and bc. Braces don't
    // nest, and a bar outside them is an ordinary character.
    for (bool isGroup = false;;) {
        const auto brace = line.find_first_of("{}");
        const auto piece = line.substr(0, brace);
        combinations = appendGroup(combinations, isGroup ? split(piece, '|') : std::vector{piece});
        if (brace == std::string_view::npos) {
            return combinations;
        }
        isGroup = line[brace] == '{';
        line.remove_prefix(brace + 1);
    }
}

bool Language::linesMatch(std::string_view regexLine, std::string_view concreteLine) {
    const auto combinations = getLineCombinations(regexLine);
    return std::ranges::find(combinations, concreteLine) != combinations.end();
}

std::string Language::queryCurrentLanguageCode() {
    const auto& preferred = runtime::device().preferredLanguages;
    // "pt-BR" gives "pt". The code isn't checked against `names`, so it may be one that the game
    // has no texts for.
    std::string code = preferred.empty() ? "en" : preferred.front().substr(0, 2);
    std::ranges::transform(code, code.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return code;
}

void Language::loadLanguage(const std::string& name, const std::filesystem::path& path) {
    addLanguage(name, FileUtility::readTextFromFile(path));
    // Also true when each line was skipped. The table is stored by then, so after the throw an
    // empty one stands under this name.
    if (_languageData[name].empty()) {
        throw std::runtime_error("There are no texts in " + path.string());
    }
}

void Language::addLanguage(const std::string& name, std::string_view data) {
    Table table;
    // The parsed table runs in key order, not file order, and that settles which text wins when
    // two keys expand to the same line: "{" sorts after the letters, so "{a|b}" overrides a plain
    // "a".
    for (const auto& [key, text] : parseSimpleYAML(data)) {
        if (!runtime::isValidText(key) || !runtime::isValidText(text) ||
            std::ranges::count(key, '|') > MAX_BARS_IN_A_KEY) {
            runtime::log("A damaged line of the {} texts is skipped", name);
            continue;
        }
        for (const std::string& combination : getLineCombinations(key)) {
            table[combination] = text;
        }
    }
    _languageData[name] = std::move(table);
}

std::size_t Language::fillGapsFrom(const std::string& name) {
    Table& table = _languageData[_activeLanguage];
    // The predicate does the work: insert() leaves an existing key alone and answers true only for
    // a new one, so the count is that of the texts added. Both tables come into being if they are
    // missing, and `table` stays valid because a map doesn't move its entries.
    return std::ranges::count_if(_languageData[name],
                                 [&table](const auto& entry) { return table.insert(entry).second; });
}

void Language::setActiveLanguage(std::string name) {
    // Hiding has to come before the name changes, since showTranslatedParts() goes by the active
    // language.
    showTranslatedParts(false);
    _activeLanguage = std::move(name);
    showTranslatedParts(true);
}

std::string Language::getText(const std::string& line) const {
    if (_activeLanguage.empty()) {
        return "[ERROR] Language not set.";
    }
    const auto table = _languageData.find(_activeLanguage);
    if (table == _languageData.end()) {
        return "[Error] Language dictionary not defined.";
    }
    const auto text = table->second.find(line);
    return text == table->second.end() ? "[ERROR] Line does not exist in language: " + line : text->second;
}

bool Language::lineExists(const std::string& line) const {
    const auto table = _languageData.find(_activeLanguage);
    return table != _languageData.end() && table->second.contains(line);
}

int Language::recommendedFontSize() const {
    if (!lineExists("fontSize")) {
        return DEFAULT_FONT_SIZE;
    }
    const std::string text = getText("fontSize");
    int size = 0;
    // Text that is no number, or too large for an int, leaves `size` at 0 and so gives the
    // default. A size out of range is replaced by the default, not clamped: "70" gives 20, not 64.
    // Trailing text is ignored, so "18px" gives 18.
    std::from_chars(text.data(), text.data() + text.size(), size);
    return size >= SMALLEST_FONT_SIZE && size <= LARGEST_FONT_SIZE ? size : DEFAULT_FONT_SIZE;
}

runtime::DisplayObject& Language::makeTranslatableSprite(runtime::DisplayObject& sprite) {
    // Dropping the sprites that have died keeps the list from growing as screens come and go.
    std::erase_if(_translatable, [](const auto& registered) { return registered.expired(); });
    _translatable.push_back(sprite.weak_from_this());
    // Touches only the active language's parts; those of other languages keep the visibility that
    // they came with.
    showLanguageParts(sprite, _activeLanguage, true);
    return sprite;
}

void Language::showTranslatedParts(bool visible) const {
    for (const auto& registered : _translatable) {
        if (const auto sprite = registered.lock()) {
            showLanguageParts(*sprite, _activeLanguage, visible);
        }
    }
}

} // namespace varnholt
