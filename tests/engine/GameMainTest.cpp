/*
 * Checks how the game starts and how it builds rooms from a level number, with data files written
 * into the device's application directory. The fixture registers a small special room under the
 * class name that the level leads to, and create() waits for the callback that delivers the room.
 * The cases cover the choice of language, pictures, damaged or absent content, a load cut off by a
 * restart, and a debugging key.
 */
#include "varnholt/game/GameMain.h"

#include "documents/engine.h"
#include "tests/support/TestRoom.h"
#include "varnholt/escapes/LevelNumber.h"

#include <fstream>

namespace varnholt {
namespace {

struct Picture : support::TestScene {
    using TestScene::TestScene;
    // The library name matches the file Scene_wall.png, which the tests write into the folder
    // named after the room.
    InteractiveSprite& wall = ExporterSupport::addSpriteFromLibrary(*this, *this, {.name = "wall"}, "Scene_wall");
};

struct RoomSpecial7 : Room {
    RoomSpecial7(PackagePtr package, int seed) : Room(std::move(package), seed) {}
    Picture& picture = createScene<Picture>();
};

class GameMainTest : public support::TestRoom {
protected:
    // Special rooms count from 1, so 6 past the first is number 7, as in RoomSpecial7.
    static constexpr int LEVEL = GameMain::SPECIAL_ROOM + 6;

    // Rooms are found by class name at run time, so the class has to be registered before a level
    // asks for it.
    GameMainTest() { Game::roomClasses().add<RoomSpecial7>("varnholt.game::RoomSpecial7"); }

    // Creates the folders on the way, since an output stream creates a file but not its directory.
    static std::filesystem::path dataFile(const std::string& path) {
        auto file = runtime::device().applicationDirectory / "Data" / path;
        std::filesystem::create_directories(file.parent_path());
        return file;
    }

    std::shared_ptr<Room> create(int level) {
        std::shared_ptr<Room> created;
        GameMain::createRoom(level, [&](std::shared_ptr<Room> ready) { created = std::move(ready); });
        // The room arrives through a callback that writes to a local variable, so the wait has to
        // end before this returns; the result stays null if no room came.
        settle();
        return created;
    }
};

TEST_F(GameMainTest, ALanguageWithoutAFileFallsBackToEnglish) {
    std::ofstream(dataFile("Text/English.yaml")) << "mPlay: Play";
    std::ofstream(dataFile("Text/Portuguese.yaml")) << "mPlay: Jogar";
    // A region is ignored, as pt-BR finds Portuguese; the other two have no file and get English.
    for (const auto& [device, text] : {std::pair{"pt-BR", "Jogar"}, {"fr-FR", "Play"}, {"it", "Play"}}) {
        Language::reset();
        runtime::device().preferredLanguages = {device};
        GameMain::init();
        EXPECT_EQ(Language::shared().getText("mPlay"), text) << device;
    }
}

TEST_F(GameMainTest, ARoomGetsItsPicturesSeedAndBadgeAndLetsGoOfThePictures) {
    runtime::writePng(runtime::Image({8, 8}), dataFile("Rooms/RoomSpecial7/Scene_wall.png"));
    const auto created = std::dynamic_pointer_cast<RoomSpecial7>(create(LEVEL));
    ASSERT_TRUE(created);
    EXPECT_EQ(created->roomSeed(), 107);
    EXPECT_EQ(created->roomNumber(), 7);
    EXPECT_TRUE(created->levelNumber().view()->nSpecial.enabled());
    // A picture 8 pixels wide is shown 4 units wide.
    EXPECT_EQ(created->picture.wall.width(), 4);
    created->dispose();
    // The test still owns the room, so the empty sprite shows that dispose() itself let go of the
    // picture.
    EXPECT_EQ(created->picture.wall.width(), 0);
}

TEST_F(GameMainTest, ARoomComesEvenWithADamagedLibraryOrWithoutAScript) {
    std::ofstream(dataFile("Rooms/RoomSpecial7/Scene_wall.png")) << "not a picture";
    EXPECT_TRUE(std::dynamic_pointer_cast<RoomSpecial7>(create(LEVEL)));
    EXPECT_TRUE(log.contains("can't be loaded"));

    EXPECT_FALSE(GameMain::doesRoomExist(19));
    // A level without a class still delivers a room, one with no scenes, rather than a null
    // pointer.
    EXPECT_TRUE(create(19)->scenes().empty());
    EXPECT_TRUE(log.contains("Room class doesn't exist - varnholt.game::Room19"));
}

TEST_F(GameMainTest, ALoadUnderWayEndsWithTheRuntime) {
    runtime::writePng(runtime::Image({8, 8}), dataFile("Rooms/RoomSpecial7/Scene_wall.png"));
    // Serves as a probe: the callback holds a second reference, and a count back at 1 proves that
    // it was destroyed. Nothing settles before the restart, so the load has not yet reported back.
    const auto host = std::make_shared<int>();
    GameMain::createRoom(LEVEL, [host](const std::shared_ptr<Room>&) { FAIL(); });
    room.reset();
    restartRuntime();
    EXPECT_EQ(host.use_count(), 1);
}

TEST_F(GameMainTest, TheEndKeyFinishesTheRoomOnTheStageOfADebuggerBuild) {
    for (const bool isDebugger : {false, true}) {
        runtime::device().isDebugger = isDebugger;
        const auto created = create(LEVEL);
        int finishes = 0;
        created->roomFinished.connect([&] { ++finishes; });
        runtime::stage().addChild(created);
        runtime::stage().pressKey(runtime::Key::End);
        // The second press comes with the room off the stage, so a debugger build must still count
        // one finish and not two.
        created->removeFromParent();
        runtime::stage().pressKey(runtime::Key::End);
        EXPECT_EQ(finishes, isDebugger ? 1 : 0);
    }
}

} // namespace
} // namespace varnholt
