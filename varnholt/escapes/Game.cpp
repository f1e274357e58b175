/*
 * Builds a room from a script name and a number, such as "varnholt.game::Room" and 7. createRoom
 * looks for the library "Rooms/Room7"; when it exists, a PackageLoader on the stage loads it and
 * hands it on, otherwise building starts at once with no package. buildRoom makes the registered
 * class or a plain Room, and the skin is set before the caller gets the room. A failed load takes
 * the same path with a null package.
 */
#include "varnholt/escapes/Game.h"

#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "varnholt/escapes/LevelNumber.h"
#include "varnholt/util/Platform.h"
#include "varnholt/util/Utility.h"
#include "varnholt/util/packageFormats/LibraryPackage.h"

namespace varnholt {
namespace {

// Special room 3 gets seed 103 while ordinary room 3 gets seed 3.
constexpr int SPECIAL_SEED_OFFSET = 100;

using PackageReady = std::function<void(const PackagePtr& package)>;

/// Owns a package while it loads. It waits on the stage, unseen, so that a load under way ends with the runtime.
class PackageLoader : public runtime::Sprite {
public:
    PackageLoader(const std::filesystem::path& path, PackageReady onReady)
        : Sprite("#packageLoader"), _onReady(std::move(onReady)) {
        _package->complete.connect(*this, [this] { finish(_package); });
        _package->failed.connect(*this, [this, path](const std::string& reason) {
            runtime::log("Room library {} can't be loaded: {}", path.string(), reason);
            finish(nullptr);
        });
        _package->load(path);
    }

private:
    void finish(const PackagePtr& package) {
        // Removal may drop the last owner of this loader, and _onReady and the package reference
        // are still needed after it.
        const auto keptAlive = shared_from_this();
        removeFromParent();
        _onReady(package);
    }

    PackagePtr _package = std::make_shared<LibraryPackage>();
    PackageReady _onReady;
};

// Cuts after the last colon: "varnholt.game::Room" gives "Room", and a name without a colon comes
// back whole.
std::string classNameOf(const std::string& prefix) {
    const auto colon = prefix.rfind(':');
    return colon == std::string::npos ? prefix : prefix.substr(colon + 1);
}

void finishOnEndKey(Room& room) {
    runtime::stage().keyDown.connect(room, [&room](const runtime::KeyEvent& event) {
        // The room is connected as soon as it is built, so one that isn't shown yet, or has been
        // disposed of, must ignore the key.
        if (event.key == runtime::Key::End && room.isOnStage() && !room.wasDisposed()) {
            room.finishRoom();
        }
    });
}

std::shared_ptr<Room> buildRoom(const std::string& prefix, int roomNumber, const PackagePtr& package) {
    const bool isSpecial = classNameOf(prefix) == "RoomSpecial";
    const int seed = isSpecial ? SPECIAL_SEED_OFFSET + roomNumber : roomNumber;
    const std::string qualifiedName = prefix + std::to_string(roomNumber);

    auto room = Game::roomClasses().create(qualifiedName, package, seed);
    if (!room) {
        runtime::log("NOTE(Orvik): Room class doesn't exist - {}", qualifiedName);
        room = std::make_shared<Room>(package, seed);
    }
    room->setRoomNumber(roomNumber);
    // Special rooms share one level, while their room numbers still tell them apart.
    room->levelNumber().setLevel(isSpecial ? LevelNumber::LEVEL_SPECIAL : roomNumber);
    if (runtime::device().isDebugger) {
        finishOnEndKey(*room);
    }
    return room;
}

} // namespace

Game::RoomClasses& Game::roomClasses() {
    // Made on first use, so code that runs before main can reach it in any order.
    static RoomClasses classes;
    return classes;
}

bool Game::roomClassExists(const std::string& prefix, int roomNumber) {
    return roomClasses().contains(prefix + std::to_string(roomNumber));
}

void Game::createRoom(const std::string& prefix, int roomNumber, std::shared_ptr<Skin> skin, RoomReady onRoomReady) {
    // Holds its own copies, because a load can end after createRoom has returned. Without a
    // library it runs before createRoom returns, so a caller must cope with both.
    const auto build = [prefix, roomNumber, skin = std::move(skin),
                        onRoomReady = std::move(onRoomReady)](const PackagePtr& package) {
        const auto room = buildRoom(prefix, roomNumber, package);
        room->setSkin(skin);
        Utility::execute(onRoomReady, room);
    };

    const std::string library = "Rooms/" + classNameOf(prefix) + std::to_string(roomNumber);
    if (Platform::fileExists(library)) {
        runtime::stage().emplaceChild<PackageLoader>(Platform::resolvePath(library), build);
    } else {
        runtime::log("Room library {} doesn't exist.", library);
        build(nullptr);
    }
}

} // namespace varnholt
