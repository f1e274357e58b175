/*
 * Starts the game in a test runtime and checks what a player meets first: how menus, ad band and
 * black bars share the screen, what the back and delete keys do, and how missing or damaged data
 * is survived. Short scripts passed to play drive the game, and the checks then read positions,
 * pixels, open screens, saved progress or log lines. The store is an option of the start, so it is
 * set before start is called.
 */
#include "runtime/storage/Files.h"
#include "tests/screens/GameTest.h"
#include "varnholt/escapes/Actor.h"
#include "varnholt/save/Save.h"

using namespace varnholt;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Startup = GameTest;

void expectNear(const runtime::Rect& actual, const runtime::Rect& expected) {
    constexpr double TOLERANCE = 0.002;
    EXPECT_NEAR(actual.x, expected.x, TOLERANCE);
    EXPECT_NEAR(actual.y, expected.y, TOLERANCE);
    EXPECT_NEAR(actual.width, expected.width, TOLERANCE);
    EXPECT_NEAR(actual.height, expected.height, TOLERANCE);
}

TEST_F(Startup, FitsTheMenusAndTheAdBandToTheScreen) {
    // The tighter side sets the scale. A band of 168.75 leaves 911.25 of 1080, and 2.004 * 911.25
    // / 1080 gives 1.690875. At 1024x768 the width decides: 2.004 * 1024 / 1920 gives 1.0688. The
    // window is in menu units, so its width is the screen's divided by the scale, as in 1920 /
    // 2.004 = 958.084.
    const struct {
        const char* store;
        const char* size;
        double scale;
        runtime::Rect window;
        double band;
    } cases[] = {
        {"Amazon", "1920x1080", 2.004, {88.958, 90.539, 958.084, 538.922}, 0},
        {"GooglePlay", "1920x1080", 1.690875, {0.247, 81.078, 1135.507, 648.383}, 168.75},
        {"GooglePlay", "1024x768", 1.0688, {88.958, 1.238, 958.084, 768.144}, 106.667},
    };
    for (const auto& [store, size, scale, window, band] : cases) {
        SCOPED_TRACE(testing::Message() << store << " " << size);
        options.settings.store = store;
        start();
        play(std::string("size ") + size);
        EXPECT_NEAR(menu().viewMenu().scaleX(), scale, 1e-6);
        // A view without a scroll rectangle counts as an empty one, so it fails the comparison
        // instead of breaking off the test.
        expectNear(menu().viewMenu().scrollRect().value_or(runtime::Rect{}), window);
        EXPECT_NEAR(menu().children().back()->height(), band, 0.001);
    }
}

TEST_F(Startup, APromptsGuideKeepsToTheCornerAboveTheAdBand) {
    play("level 1; tap OverlayView.buttonHelp");
    // The reference is used again after each resize, so resizing has to move this guide and not
    // build another.
    const auto& guide = *object("WatchScreen.laterButton").parent()->parent()->children().back();
    // The band's top is the screen's height less the band: 1080 - 168.75 = 911.25, and 768 -
    // 106.67 = 661.33.
    for (const auto& [size, right, bandTop] : {std::tuple{"1920x1080", 1920, 911.25}, {"1024x768", 1024, 661.33}}) {
        play(std::string("size ") + size);
        const runtime::Point corner = guide.localToGlobal({624, 252});
        EXPECT_NEAR(corner.x, right, 0.5);
        EXPECT_NEAR(corner.y, bandTop, 0.5);
    }
}

TEST_F(Startup, AWindowOfAnOddShapeShowsTheGameBetweenBlackBars) {
    for (const auto& [size, corner] : {std::pair{"700x900", runtime::Point{0, 187}}, {"1000x300", {100, 0}}}) {
        SCOPED_TRACE(size);
        play(std::string("size ") + size + "; level 1; tap OverlayView.buttonHelp");
        EXPECT_EQ(menu().position(), corner);
        const runtime::Image frame = game().runtime().screenshot();
        const auto [width, height] = frame.size();
        for (int step = 0; step < 100; ++step) {
            // The sampled line lies just inside a bar: column 901 of 1000, where the right bar
            // begins at 900, or row 186, directly above the game's first row.
            const runtime::Pixel pixel =
                corner.x > 0 ? frame.at(width - 99, step * height / 100) : frame.at(step * width / 100, 186);
            ASSERT_EQ(pixel, (runtime::Pixel{0, 0, 0, 255}));
        }
        play("tap WatchScreen.laterButton; expect screen none");
    }
}

TEST_F(Startup, TheBackKeyLeadsToTheCoverAndThereIsLeftToTheSystem) {
    for (const char* way : {"tap OptionsScreen.howToPlayButton", "level 1; tap OverlayView.buttonMenu", "level 1 &",
                            "level 1 &; wait 0.26 &"}) {
        SCOPED_TRACE(way);
        play("tap CoverScreen.optionsButton");
        play(way);
        play("key back");
        EXPECT_THAT(screens(), ElementsAre("CoverScreen"));
        EXPECT_TRUE(menu().viewGame().children().empty());
        EXPECT_TRUE(menu().viewOverlay().children().empty());
        // False means the game did not use the key. Each round ends on the cover, where the next
        // one taps its first button.
        EXPECT_FALSE(runtime::stage().pressKey(runtime::Key::Back));
    }
}

TEST_F(Startup, TheDeleteKeyResetsTheProgressButKeepsTheReplays) {
    // The room is played before the key is pressed, so that there is a replay to keep.
    play("given finished 1; given found 3; level 1; talk; key delete; restart");
    EXPECT_FALSE(Save::isLevelFinished(1));
    EXPECT_EQ(Save::diamondsCollected(), 0);
    EXPECT_TRUE(Save::getRoomReplayData(1));
}

TEST_F(Startup, IsSilentInTheBackground) {
    start();
    runtime::stage().setActive(false);
    EXPECT_TRUE(runtime::sounds().muted());
    // Empties the record, so that the last check sees just the calls made on coming back.
    extensions.takeCalls();
    runtime::stage().setActive(true);
    EXPECT_FALSE(runtime::sounds().muted());
    EXPECT_THAT(extensions.takeCalls(), ElementsAre("immersive.enter"));
}

TEST_F(Startup, GoesOnWithoutAMenuPackageThatFails) {
    const auto data = install();
    for (const char* file : {"Menu/Menu.vep", "Menu/Menu/CoverScreen_title.png"}) {
        SCOPED_TRACE(file);
        runtime::writeTextFile(data / file, "not a picture");
        log.lines.clear();
        start();
        EXPECT_TRUE(log.contains("The menu's pictures can't be loaded"));
        EXPECT_EQ(menu().menuPackage(), nullptr);
        play("tap CoverScreen.playButton; expect screen LevelSelectScreen");
    }
}

TEST_F(Startup, SaysWhereItLookedForAMissingDataDirectory) {
    // The path comes back with no data behind it, and exactly one log line must name it.
    const auto data = install();
    play("expect screen CoverScreen");
    EXPECT_THAT(log.lines, testing::Contains(HasSubstr(data.string())).Times(1));
}

} // namespace
