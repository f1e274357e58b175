#include "tests/screens/GameTest.h"
#include "varnholt/escapes/LevelNumber.h"
#include "varnholt/escapes/Room.h"
#include "varnholt/view/level/LevelSelect.h"

#include <fstream>
#include <iterator>

using testing::HasSubstr;

namespace {

using Playtest = GameTest;

runtime::ImagePtr readPicture(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(file), {});
    return runtime::decodeImage(bytes);
}

bool sameInside(const runtime::Image& one, const runtime::Image& other, const runtime::Rect& area) {
    for (int y = static_cast<int>(area.y); y < area.y + area.height; ++y) {
        for (int x = static_cast<int>(area.x); x < area.x + area.width; ++x) {
            if (one.at(x, y) != other.at(x, y)) {
                return false;
            }
        }
    }
    return true;
}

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

// After an exit the game starts the next room by itself, and "level" follows it rather than start it a second time.
TEST_F(Playtest, StartingTheLevelThatTheGameHasMovedOnToKeepsItsRoom) {
    struct Case {
        std::string before;
        int level;
        bool keepsTheRoom;
    };
    const Case cases[] = {
        {"level 2; key end", 3, true},
        {"level 3; key end", 4, true}, // past the rate prompt, which the game shows first
        {"level 2; key end", 5, false},
        {"level 3", 3, false},
    };
    for (const Case& one : cases) {
        start();
        play(one.before);
        const std::weak_ptr<runtime::DisplayObject> before = varnholt::LevelSelect::currentRoom()->weak_from_this();
        play(fmt::format("level {}; expect screen none", one.level));
        const varnholt::Room* live = varnholt::LevelSelect::currentRoom();
        EXPECT_EQ(live->levelNumber().level(), one.level) << one.before;
        EXPECT_EQ(before.lock().get() == live, one.keepsTheRoom) << one.before;
    }
}

TEST_F(Playtest, PrintsTheRecordAndTheObjects) {
    EXPECT_EQ(play("level 1; record"), "0102\n");
    EXPECT_THAT(play("objects"), HasSubstr("\n1\tRoom1Main\t0\tbackground\tbitmap\t1\t0\t0\t-\t0\n"));
}

TEST_F(Playtest, AViewIsTheSceneAsOnTopAndChangesNothing) {
    const auto file = [this](const char* name) { return (folder.path() / name).string(); };
    play("level 1; talk; tap Room1Main.door; talk");
    const std::string before = play("state; record");
    // The main view lies zoomed and hidden beneath the door, and the wall has never been opened.
    play("view Room1Main " + file("beneath.png") + "; view Room1Wall " + file("unopened.png"));
    EXPECT_EQ(play("state; record"), before);
    play("back; shot " + file("shot.png") + "; view Room1Main " + file("top.png"));

    const auto shot = readPicture(file("shot.png"));
    const auto top = readPicture(file("top.png"));
    const auto beneath = readPicture(file("beneath.png"));
    const auto unopened = readPicture(file("unopened.png"));
    ASSERT_TRUE(shot && top && beneath && unopened);
    ASSERT_EQ(top->size(), shot->size());
    const runtime::Rect whole{0, 0, 1.0 * top->size().width, 1.0 * top->size().height};
    EXPECT_TRUE(sameInside(*top, *beneath, whole));
    EXPECT_FALSE(sameInside(*top, *unopened, whole));
    // Where neither the bar nor the guide covers the room.
    EXPECT_TRUE(sameInside(*top, *shot, {200, 100, 360, 350}));
}

TEST_F(Playtest, ASheetFollowsWhatTheStepsChange) {
    const auto sheet = [this](const char* name, const char* title) {
        return fmt::format("sheet {} {}", (folder.path() / name).string(), title);
    };
    // The first sheet in a room shows every view; one after a step that changes no picture is not written.
    EXPECT_THAT(play("level 1; talk; " + sheet("start.png", "start")),
                testing::EndsWith("start.png\tstart\t-\tRoom1Main Room1Door Room1Wall Room1Machine Room1Desk\t-\n"));
    EXPECT_EQ(play(sheet("again.png", "again")), "");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "again.png"));

    play("talk; tap Room1Main.door; talk; back; tap Room1Main.wall; talk; tap Room1Wall.key; tap Room1Items.key; " +
         sheet("key.png", "key"));
    // The cabinet opens on the wall, on the main view beneath it, which shares it, and on the lift's view, which echoes
    // its door.
    const std::string line = play("tap Room1Wall.openCabinet; " + sheet("open.png", "tap Room1Wall.openCabinet"));
    EXPECT_THAT(line, testing::StartsWith("open.png\ttap Room1Wall.openCabinet\t+Room1Main.cabinetOpen "));
    EXPECT_THAT(line, HasSubstr(" -Room1Wall.openCabinet\tRoom1Wall Room1Main Room1Door\t-\n"));
    EXPECT_TRUE(readPicture(folder.path() / "open.png"));
    // The step that leaves the room, here for the next one, has nothing more to show of it.
    EXPECT_EQ(play("key end; expect scene Room2Main; " + sheet("left.png", "key end")), "");
}

} // namespace
