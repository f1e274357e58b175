#pragma once

#include "varnholt/view/level/LevelPages.h"
#include "varnholt/view/level/RoomStart.h"

#include <optional>

namespace varnholt {

/// The pages of rooms to play, and the one road from the screens into a room.
class LevelSelect : public LevelPages<LevelSelectScreen> {
public:
    /// Without a page, opens on that of the first unfinished room.
    explicit LevelSelect(Menu& menu, std::optional<int> page = {});

    /// Starts the room, after asking whether to resume it when a replay of it is stored.
    static void offerRoom(Menu& menu, int level);
    /// Fades to black and replaces everything on display with the room. Clearing the layers before the room is ready,
    /// as the back key does, calls the start off.
    static void showRoom(Menu& menu, int level, RoomStart::Options options = {});
    /// The room that was started last, also after it has left the display. Null before the first.
    static Room* currentRoom();
    /// Disposes of the current room and keeps `room`, which may be null, in its place.
    static void setCurrentRoom(std::shared_ptr<Room> room);

private:
    void turnToPage(int page) override;
    void onLevelButtonClick(int level) override;
    void setArrowsEnabled(bool enabled);
};

} // namespace varnholt
