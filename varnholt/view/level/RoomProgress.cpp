/*
 * Connects a room's signals to the save and to the bar, then marks the scarabs that the save
 * already has. A finish is saved before the next screen is chosen, and each change stores the
 * room's replay under its level.
 */
#include "varnholt/view/level/RoomProgress.h"

#include "varnholt/escapes/Room.h"
#include "varnholt/game/GameMain.h"
#include "varnholt/save/Diamonds.h"
#include "varnholt/save/Save.h"
#include "varnholt/view/Finish.h"
#include "varnholt/view/InGameMenu.h"
#include "varnholt/view/level/LevelSelect.h"

namespace varnholt {
namespace {

void saveAsFinished(int level) {
    // With the replay gone, offerRoom starts a finished room directly instead of asking whether to
    // resume it.
    Save::eraseRoomReplay(level);
    Save::makeLevelAvailable(level + 1);
    Save::makeLevelFinished(level);
    Save::update();
}

void moveOn(Menu& menu, int finishedLevel) {
    // If the last level were 20, finishing 19 would start 20, and finishing 20 or the special room
    // would show the closing screen.
    if (finishedLevel < Levels::maximumLevel()) {
        LevelSelect::showRoom(menu, finishedLevel + 1, {.showAds = true});
    } else if (finishedLevel == Levels::maximumLevel() || finishedLevel == GameMain::SPECIAL_ROOM) {
        menu.viewMenu().emplaceChild<Finish>(menu);
    }
}

} // namespace

void trackProgress(Menu& menu, Room& room, InGameMenu& bar, int level) {
    room.roomFinished.connect([&menu, level] {
        saveAsFinished(level);
        moveOn(menu, level);
    });
    room.found.connect([&bar](const DiamondFoundEvent& event) {
        Save::addDiamondDiscovery(event.id);
        bar.syncDiamonds();
        if (event.location) {
            bar.diamondAnimation(*event.location);
        }
    });
    room.roomChanged.connect([&room, level] { Save::storeRoomReplay(level, room.replay()); });

    // Goes through the ids of all scarabs, counted from 0, without asking which room they belong
    // to.
    for (int id = 0; id < Diamonds::COUNT; ++id) {
        if (Save::wasDiamondFound(id)) {
            room.markDiamondAsFound(id);
        }
    }
}

} // namespace varnholt
