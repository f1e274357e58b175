#pragma once

#include "runtime/display/DisplayObject.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace varnholt {

/// The texts of the game, by key, in the active language.
class Language {
public:
    using Table = std::map<std::string, std::string>;

    /// From a two-letter code to the language's name, which is also that of its file.
    static const Table names;

    static Language& shared();
    /// Makes the shared instance forget everything.
    static void reset();

    /// Reads `key: value` lines. Blank lines, lines without a colon and those that begin with "#" are skipped. A value
    /// that begins with a double quote loses its first and last character; there are no escapes.
    static Table parseSimpleYAML(std::string_view data);
    /// Expands brace alternatives, the first group varying fastest: "{a|b}{c|d}" gives ac, bc, ad, bd. Never empty.
    static std::vector<std::string> getLineCombinations(std::string_view line);
    static bool linesMatch(std::string_view regexLine, std::string_view concreteLine);
    /// The device's first preferred language, as two lower-case letters.
    static std::string queryCurrentLanguageCode();

    /// Throws when the file can't be read or holds no text.
    void loadLanguage(const std::string& name, const std::filesystem::path& path);
    /// Replaces any earlier table of that name. A key with alternatives names its text under each of them.
    /// A damaged line is logged and skipped.
    void addLanguage(const std::string& name, std::string_view data);
    /// Gives the active language the texts of language `name` that it lacks, and answers how many those were.
    std::size_t fillGapsFrom(const std::string& name);

    /// Empty while there is none.
    const std::string& activeLanguage() const { return _activeLanguage; }
    void setActiveLanguage(std::string name);

    /// Never fails: where there is no such text, the answer says why.
    std::string getText(const std::string& line) const;
    bool lineExists(const std::string& line) const;
    /// For the guide's text.
    int recommendedFontSize() const;

    /// From now on, the parts of `sprite` whose names contain "Language" and a language's name are shown when that
    /// language becomes active and hidden when it no longer is. Does not keep the sprite alive.
    runtime::DisplayObject& makeTranslatableSprite(runtime::DisplayObject& sprite);

private:
    void showTranslatedParts(bool visible) const;

    std::string _activeLanguage;
    std::map<std::string, Table> _languageData;
    std::vector<std::weak_ptr<runtime::DisplayObject>> _translatable;
};

} // namespace varnholt
