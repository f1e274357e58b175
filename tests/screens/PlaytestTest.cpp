#include "tests/screens/GameTest.h"

using testing::HasSubstr;

namespace {

using Playtest = GameTest;

TEST_F(Playtest, AFailureNamesItsLineAndWhatWasWrong) {
    const std::pair<const char*, const char*> cases[] = {
        {"state", "script:1: no room has been started"},
        {"# a comment; ; dance", "script:3: unknown command \"dance\""},
        {"level one", "not a whole number"},
        {"level 19", "there is no level 19"},
        {"size 800", "not a size"},
        {"tap CoverScreen.nothing", "CoverScreen has no object named nothing"},
        {"tap CoverScreen.bonusButton", "it is hidden"},
        {"tap CoverScreen.playButton; tap CoverScreen.optionsButton", "reaches LevelSelectScreen"},
        {"expect screen CoverScreen", "the top screen is LevelSelectScreen, not CoverScreen"},
        {"level 1; back", "script:2: the back button can't be tapped"},
        {"expect scene Room1Wall", "the top scene is Room1Main"},
        {"expect holding key", "holding [], not [key]"},
        {"expect off Room1Main.background", "is on"},
        {"expect found 0", "scarab 0 is not found"},
        {"key end; level 1; talk; expect finished", "script:4: the room is not finished"},
    };
    for (const auto& failure : cases) {
        EXPECT_THAT([&] { play(failure.first); }, testing::ThrowsMessage<std::exception>(HasSubstr(failure.second)));
    }
}

TEST_F(Playtest, PrintsTheRecordAndTheObjects) {
    EXPECT_EQ(play("level 1; record"), "0102\n");
    EXPECT_THAT(play("objects"), HasSubstr("\n1\tRoom1Main\t0\tbackground\tbitmap\t1\t0\t0\t-\t0\n"));
}

} // namespace
