#pragma once

#include "varnholt/escapes/Room.h"
#include "varnholt/menu/Menu.h"

namespace varnholt {

class InGameMenu;

/// Keeps the saved state in step with one room, and moves on when the room is finished. Make it with Room::create, so
/// that it lives as long as the room.
class RoomProgress {
public:
    /// Also takes the scarabs that were found on earlier visits out of the room.
    RoomProgress(Menu& menu, Room& room, InGameMenu& bar, int level);

    /// Replays the record and stores the outcome once, so that being killed half way loses nothing.
    void resume(std::span<const std::uint8_t> record);

private:
    void onRoomChanged();
    void onRoomFinished();

    Menu& _menu;
    Room& _room;
    int _level;
    bool _isResuming = false;
    bool _hasChanged = false;
    bool _isFinished = false;
    runtime::Lifetime _listening;
};

} // namespace varnholt
