#include "varnholt/view/level/RoomProgress.h"

#include "varnholt/game/GameMain.h"
#include "varnholt/save/Diamonds.h"
#include "varnholt/save/Save.h"
#include "varnholt/view/Finish.h"
#include "varnholt/view/InGameMenu.h"
#include "varnholt/view/level/LevelSelect.h"

namespace varnholt {

RoomProgress::RoomProgress(Menu& menu, Room& room, InGameMenu& bar, int level)
    : _menu(menu), _room(room), _level(level) {
    room.roomFinished.connect(_listening, [this] { onRoomFinished(); });
    room.found.connect(_listening, [&bar](const DiamondFoundEvent& event) {
        Save::addDiamondDiscovery(event.id);
        bar.syncDiamonds();
        if (event.location) {
            bar.diamondAnimation(*event.location);
        }
    });
    room.roomChanged.connect(_listening, [this] { onRoomChanged(); });

    for (int id = 0; id < Diamonds::COUNT; ++id) {
        if (Save::wasDiamondFound(id)) {
            room.markDiamondAsFound(id);
        }
    }
}

void RoomProgress::resume(std::span<const std::uint8_t> record) {
    _isResuming = true;
    _room.loadFromReplay(record);
    _isResuming = false;
    // A record that the room refused stays as it is until the first tap.
    if (_hasChanged) {
        onRoomChanged();
    }
}

void RoomProgress::onRoomChanged() {
    _hasChanged = true;
    if (!_isResuming && !_isFinished) {
        Save::storeRoomReplay(_level, _room.replay());
    }
}

void RoomProgress::onRoomFinished() {
    _isFinished = true;
    const int next = _level + 1;
    Save::eraseRoomReplay(_level);
    Save::makeLevelAvailable(next);
    Save::makeLevelFinished(_level);
    Save::update();

    // The exit's zoom may end after the player has gone back to the cover.
    if (!_room.isOnStage()) {
        return;
    }
    if (next <= Levels::maximumLevel() && Save::isLevelAvailable(next)) {
        LevelSelect::showRoom(_menu, next, {.showAds = true});
    } else if (_level == Levels::maximumLevel() || _level == GameMain::SPECIAL_ROOM) {
        _menu.viewMenu().emplaceChild<Finish>(_menu);
    }
}

} // namespace varnholt
