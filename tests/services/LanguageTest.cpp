/*
 * Checks the reading of the text tables and how the active language is applied. Keys and values
 * are parsed from a simple dialect, groups in braces are expanded into several keys, and sprites
 * with a language in their name are shown or hidden. The last needs a runtime; the first two are
 * plain functions of their input.
 */
#include "varnholt/language/Language.h"

#include "runtime/display/Sprite.h"
#include "tests/support/TestRuntime.h"

namespace varnholt {
namespace {

TEST(SimpleYaml, ReadsTheDialect) {
    // The first colon divides key and value. A value that starts with a quote loses its first and
    // last character, whatever the last one is: "x" # note becomes x" # not. With Cyrillic text a
    // whole letter goes, not one byte.
    const std::pair<const char*, Language::Table> cases[] = {
        {"a: 1\r\n\r\n  b :\t2 \r\n", {{"a", "1"}, {"b", "2"}}},
        {"  # a: 1\n: 2\nno colon", {}},
        {"url: a:b:c", {{"url", "a:b:c"}}},
        {"a: 1\na: 2", {{"a", "2"}}},
        {"a: \" x # y\"", {{"a", " x # y"}}},
        {"a: \"x\" # note", {{"a", "x\" # not"}}},
        {"a: \"\"\nb: \"\nc:", {{"a", ""}, {"b", ""}, {"c", ""}}},
        {"a: \"да", {{"a", "д"}}},
    };
    for (const auto& [text, table] : cases) {
        EXPECT_EQ(Language::parseSimpleYAML(text), table) << text;
    }
}

TEST(LineCombinations, VaryTheFirstGroupFastest) {
    // An open group ends with the line, equal alternatives are kept twice, and a bar outside
    // braces is plain text.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"a{b|c}d{e|f}", {"abde", "acde", "abdf", "acdf"}},
        {"{a{b|c}}", {"ab", "ac"}},
        {"a{b|c", {"ab", "ac"}},
        {"x{a|}", {"xa", "x"}},
        {"{a|a}", {"a", "a"}},
        {"a|b.c", {"a|b.c"}},
        {"", {""}},
    };
    for (const auto& [line, combinations] : cases) {
        EXPECT_EQ(Language::getLineCombinations(line), combinations) << line;
    }
}

using Languages = support::TestRuntime;

TEST_F(Languages, AnswersATextOrSaysWhyNot) {
    Language language;
    EXPECT_EQ(language.getText("k1"), "[ERROR] Language not set.");
    language.setActiveLanguage("English");
    EXPECT_EQ(language.getText("k1"), "[Error] Language dictionary not defined.");
    EXPECT_EQ(language.recommendedFontSize(), 20);

    // The braces define k1 and k2 but not k3. A key without a value still exists, and the font
    // size is cut to a whole number.
    language.addLanguage("English", "k{1|2}: \"Text\"\nempty:\nfontSize: 19.5");
    EXPECT_EQ(language.getText("k2"), "Text");
    EXPECT_EQ(language.getText("k3"), "[ERROR] Line does not exist in language: k3");
    EXPECT_TRUE(language.lineExists("empty"));
    EXPECT_EQ(language.recommendedFontSize(), 19);
}

TEST_F(Languages, TheDeviceCodeIsTwoLowerCaseLetters) {
    runtime::device().preferredLanguages = {"PT-br", "en"};
    EXPECT_EQ(Language::queryCurrentLanguageCode(), "pt");
}

TEST_F(Languages, TaggedPartsFollowTheActiveLanguage) {
    Language language;
    const auto screen = std::make_shared<runtime::Sprite>();
    auto& english = screen->emplaceChild<runtime::Sprite>("titleLanguageEnglish");
    auto& korean = screen->emplaceChild<runtime::Sprite>().emplaceChild<runtime::Sprite>("LanguageKorean2");
    korean.setVisible(false);
    language.setActiveLanguage("English");
    language.makeTranslatableSprite(*screen);
    // This sprite dies at the end of the statement, so the language change below must not reach
    // for it.
    language.makeTranslatableSprite(*std::make_shared<runtime::Sprite>("gone at once"));

    language.setActiveLanguage("Korean");
    EXPECT_FALSE(english.visible());
    EXPECT_TRUE(korean.visible());
}

} // namespace
} // namespace varnholt
