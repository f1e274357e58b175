#pragma once

#include "runtime/ClassRegistry.h"
#include "varnholt/escapes/Room.h"

namespace varnholt {

/// Builds rooms from the names of their scripts.
class Game {
public:
    using RoomClasses = runtime::ClassRegistry<Room, PackagePtr, int>;
    using RoomReady = std::function<void(std::shared_ptr<Room> room)>;

    /// The room scripts by qualified name, such as "varnholt.game::Room7".
    static RoomClasses& roomClasses();
    static bool roomClassExists(const std::string& prefix, int roomNumber);

    /// Calls back once the room's pictures have loaded, or at once when there are none. Without its pictures the room
    /// is built all the same, and without its script it is empty.
    static void createRoom(const std::string& prefix, int roomNumber, std::shared_ptr<Skin> skin,
                           RoomReady onRoomReady);
};

} // namespace varnholt
