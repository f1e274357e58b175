/*
 * Checks the translations in seven languages: each has the same keys as the English table, and its
 * texts fit the boxes they are shown in. The language is set as an option before the start, so the
 * fields are laid out with the real texts and fonts. The screens and the guide share one check of
 * glyphs, width and height, and captions must also not shrink too far.
 */
#include "documents/screens.h"
#include "runtime/storage/Files.h"
#include "tests/screens/GameTest.h"
#include "varnholt/escapes/Actor.h"
#include "varnholt/language/Language.h"

#include <set>

using namespace varnholt;
using runtime::TextField;

namespace {

/// A caption is shrunk to the width of its box; below this it looks out of place beside its neighbours.
constexpr double SMALLEST_CAPTION_SCALE = 0.75;

class Texts : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    Texts() { options.language = GetParam(); }

    // A file that cannot be read gives an empty set, so the comparison with the English keys fails
    // instead of the test breaking off.
    static std::set<std::string> keysOf(const std::string& language) {
        const auto text = runtime::readTextFile(sourceData() / "Text" / (language + ".yaml"));
        std::set<std::string> keys;
        for (const auto& [key, value] : Language::parseSimpleYAML(text.value_or(""))) {
            keys.insert(key);
        }
        return keys;
    }
};

template <typename... Documents>
std::vector<std::shared_ptr<IDocument>> makeAll() {
    // The pack expands to one make_shared per type, in the order of the template arguments.
    return {std::make_shared<Documents>()...};
}

void expectWholeTextShows(const TextField& field) {
    EXPECT_EQ(field.missingGlyphs(), 0) << field.text();
    EXPECT_LE(field.textWidth(), field.localBounds().width) << field.text();
    EXPECT_LE(field.textHeight() + TextField::GUTTER, field.localBounds().height) << field.text();
}

// The generator ends each test's name with its language code, as in FitTheGuidesBox/ja, where
// GoogleTest would otherwise put an index.
INSTANTIATE_TEST_SUITE_P(All, Texts, testing::Values("en", "hr", "pt", "ru", "ja", "ko", "zh"),
                         [](const auto& info) { return info.param; });

TEST_P(Texts, HaveTheSameKeysAsTheEnglishOnes) {
    EXPECT_EQ(keysOf(Language::names.at(GetParam())), keysOf("English"));
}

TEST_P(Texts, FitTheirBoxesOnEveryScreen) {
    start();
    // Nothing below is worth measuring in the wrong language, so a mismatch ends the test.
    ASSERT_EQ(Language::shared().activeLanguage(), Language::names.at(GetParam()));
    for (const auto& screen :
         makeAll<BonusScreen, CoverScreen, DiamondDoorScreen, DiamondTeaseScreen, FinishScreen, GiftDiamondsScreen,
                 HelpScreen, LevelSelectScreen, LoadSaveScreen, MoreGamesScreen, OptionsScreen, RateScreen,
                 WalkthroughVideoScreen, WalkthroughsScreen, WatchScreen>()) {
        for (const InteractiveSprite& object : screen->allObjects()) {
            if (const auto* text = dynamic_cast<const ExporterTextField*>(&object)) {
                SCOPED_TRACE(screen->name() + "." + object.name());
                EXPECT_TRUE(Language::shared().lineExists(text->text()));
                // The document's object holds the key, and its first child is the field with the
                // translated text. The cast to a reference throws if that child is of another
                // type.
                const auto& field = dynamic_cast<const TextField&>(*text->children().at(0));
                expectWholeTextShows(field);
                EXPECT_GE(field.scaleX(), SMALLEST_CAPTION_SCALE) << field.text();
                // The field is centred in its box. Its letters must fit; the spacing above and below them need not.
                const double boxHeight = field.height() + 2 * field.y();
                // A field 30 high at y = -3 gives a box of 30 - 6 = 24, so a font size of 30
                // passes at a scale of 0.8 and fails at 0.85.
                EXPECT_LE(field.format().size * field.scaleY(), boxHeight) << field.text();
            }
        }
    }
}

TEST_P(Texts, FitTheGuidesBox) {
    start();
    int lines = 0;
    for (const std::string& key : keysOf("English")) {
        // Leaving off the start of the word makes the search match both a small and a capital
        // first letter.
        if (key.starts_with("qz") || key.find("edback") != std::string::npos) {
            SCOPED_TRACE(key);
            auto& guide = menu().viewMenu().addChild(Menu::showActor(Language::shared().getText(key)));
            for (const auto& child : guide.background().children()) {
                if (const auto* field = dynamic_cast<const TextField*>(child.get())) {
                    expectWholeTextShows(*field);
                }
            }
            guide.removeFromParent();
            ++lines;
        }
    }
    // Guards against a renaming of the keys that would leave the loop with nothing to check.
    EXPECT_GT(lines, 20);
}

} // namespace
