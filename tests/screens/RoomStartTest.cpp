/*
 * Plays the ways into and out of a room: a fresh start, a resume, a reset, a finish and a skip.
 * Tests compare what the commands `record` and `state` print before and after, or read the stored
 * record through `Save`. A reset or a finish drops that record, while a restart of the game keeps
 * it along with the progress.
 */
#include "runtime/storage/Files.h"
#include "tests/screens/GameTest.h"
#include "varnholt/escapes/Actor.h"
#include "varnholt/save/Levels.h"
#include "varnholt/save/Save.h"

using namespace varnholt;
using playtest::liveRoom;
using testing::ElementsAre;

namespace {

using StartingARoom = GameTest;

constexpr auto CHOOSE_ROOM_1 = "tap CoverScreen.playButton; tap LevelSelectScreen.levelButton1";

TEST_F(StartingARoom, AfterARestartThePlayerResumesOrStartsAfresh) {
    const std::string fresh = play(std::string(CHOOSE_ROOM_1) + "; expect screen none; record; state");
    const std::string left = play("talk; tap Room1Main.door; record; state");
    // If both were alike, the comparisons below could not tell a resume from a fresh start.
    ASSERT_NE(left, fresh);

    // Backing out of the question whether to load or reset must cost the player nothing.
    play(std::string("restart;") + CHOOSE_ROOM_1 + "; tap LoadSaveScreen.backButton");
    EXPECT_EQ(play("tap LevelSelectScreen.levelButton1; tap LoadSaveScreen.loadButton; record; state"), left);

    play(std::string("restart;") + CHOOSE_ROOM_1);
    EXPECT_EQ(play("tap LoadSaveScreen.resetButton; record; state"), fresh);
    EXPECT_FALSE(Save::getRoomReplayData(1));
}

TEST_F(StartingARoom, TheStoredRecordStaysWholeDuringAResume) {
    play("level 1; talk; tap Room1Main.door");
    const auto whole = Save::getRoomReplayData(1);

    int changes = 0;
    runtime::Lifetime watching;
    // Listens from the moment the room is added, so that the stored record is compared while the
    // resume is still going on, not just after it.
    menu().viewGame().added.connect(watching, [&](runtime::DisplayObject& added) {
        if (auto* room = dynamic_cast<Room*>(&added)) {
            room->roomChanged.connect(watching, [&] {
                ++changes;
                EXPECT_EQ(Save::getRoomReplayData(1), whole);
            });
        }
    });
    play("resume 1");
    // Also proves that the comparison inside the listener has run at all.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Save::getRoomReplayData(1), whole);
}

TEST_F(StartingARoom, ARefusedRecordIsKeptAndABrokenOneIsCutShort) {
    using Bytes = runtime::Bytes;
    start();
    // The first record is refused and must stay byte for byte. The second is good up to 200, so
    // that byte and all after it go, which leaves 1, 2, 1.
    for (const auto& [stored, expected] :
         {std::pair{Bytes{9, 2, 1}, Bytes{9, 2, 1}}, {Bytes{1, 2, 1, 200, 0, 1}, Bytes{1, 2, 1}}}) {
        Save::storeRoomReplay(1, stored);
        play("resume 1");
        EXPECT_EQ(Save::getRoomReplayData(1), expected);
    }
}

TEST_F(StartingARoom, TheFadeToBlackSwallowsTaps) {
    play("tap CoverScreen.playButton");
    const auto button = playtest::findTapPoint(object("LevelSelectScreen.levelButton1")).value_or(runtime::Point{});
    // Taps a bare position, since `tap` throws when something else covers its object, as the fade
    // does for the second tap. A second start would put a second child on the overlay.
    const std::string tapButton = fmt::format("at {} {} &;", button.x, button.y);
    play(tapButton + tapButton);
    EXPECT_EQ(menu().viewOverlay().children().size(), 1U);

    play("wait 1; key end &");
    EXPECT_FALSE(playtest::findTapPoint(liveRoom().actor()->background()));
    play("wait 1");
    EXPECT_FALSE(Save::getRoomReplayData(1));
    EXPECT_TRUE(menu().viewOverlay().children().empty());
}

TEST_F(StartingARoom, FinishingSavesTheProgressAndStartsTheNextRoom) {
    play(std::string(CHOOSE_ROOM_1) + "; talk");
    const auto first = liveRoom().weak_from_this();
    play("key end; expect finished");
    EXPECT_EQ(liveRoom().roomNumber(), 2);
    EXPECT_TRUE(first.expired());

    play("restart");
    EXPECT_TRUE(Save::isLevelFinished(1));
    EXPECT_TRUE(Save::isLevelAvailable(2));
    EXPECT_FALSE(Save::getRoomReplayData(1));
}

TEST_F(StartingARoom, OnlyAFreshStartOfRoom4AsksForARating) {
    play("level 3; key end; tap RateScreen.rateButton; expect screen none");
    EXPECT_THAT(game().openedLinks(), ElementsAre("https://store.test/GooglePlay"));
    // Gives room 4 a valid record, so that entering it is a resume and no prompt may come up.
    Save::storeRoomReplay(4, liveRoom().replay());
    play("resume 4; expect screen none");
}

TEST_F(StartingARoom, TheLastRoomLeadsThroughTheSecretRoomToTheEnd) {
    start();
    // The finish screen first offers only the secret room, and after that room only the way on.
    play(fmt::format("level {}; key end; expect off FinishScreen.proceedButton", Levels::maximumLevel()));
    play("tap FinishScreen.secretRoomButton; tap DiamondDoorScreen.door; tap GiftDiamondsScreen.takeButton;"
         "tap DiamondDoorScreen.openDoor; expect screen none; key end; expect off FinishScreen.secretRoomButton;"
         "tap FinishScreen.proceedButton");
    EXPECT_THAT(screens(), ElementsAre("CoverScreen", "MoreGamesScreen"));
}

TEST_F(StartingARoom, TheDebugOverlaySkipsTheLevelAndDeletesTheSave) {
    options.home = folder.path();
    // Must be written, and `home` set, before `play` starts the game, which reads its settings
    // then.
    runtime::writeTextFile(folder.path() / ".varn_dizuzo_rc", "debugMenuControls: true");
    play("level 1; at 1230 700");
    EXPECT_EQ(liveRoom().roomNumber(), 2);
    play("at 1080 700");
    EXPECT_FALSE(Save::isLevelFinished(1));
}

} // namespace
