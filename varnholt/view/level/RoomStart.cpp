/*
 * Carries one start through a chain of callbacks: begin fades to black, onScreenHidden may wait
 * for an ad, loadRoom asks for the room, and roomLoaded swaps the display and fades back. The ad
 * and the loading may end after the quad has gone, so their callbacks hold it weakly and do
 * nothing then.
 */
#include "varnholt/view/level/RoomStart.h"

#include "runtime/Runtime.h"
#include "varnholt/core/Configuration.h"
#include "varnholt/escapes/Room.h"
#include "varnholt/game/GameMain.h"
#include "varnholt/save/Save.h"
#include "varnholt/util/Publisher.h"
#include "varnholt/view/InGameMenu.h"
#include "varnholt/view/Rate.h"
#include "varnholt/view/level/LevelDebug.h"
#include "varnholt/view/level/LevelSelect.h"
#include "varnholt/view/level/RoomProgress.h"

namespace varnholt {
namespace {

constexpr double FADE_DURATION = 0.25;
/// A fresh start of this room asks for a rating, and only later rooms follow an ad.
constexpr int RATING_LEVEL = 4;

} // namespace

RoomStart::RoomStart(Menu& menu, int level, Options options)
    : Quad(1, 1, 0), _menu(menu), _level(level), _options(std::move(options)) {
    setAlpha(0);
    // A tap that got through could start a second room, or play on in the one that was just finished.
    setPointerEnabled(true);
    coverScreen();
    runtime::stage().resized.connect(*this, [this] { coverScreen(); });
}

void RoomStart::begin() {
    if (_level == GameMain::SPECIAL_ROOM) {
        // Recorded as the fade begins, so it stands even if the start is called off later.
        Save::setSecretRoomOpened(true);
    }
    runtime::tweens().start(*this, FADE_DURATION, {.alpha = 1}, {.onComplete = [this] { onScreenHidden(); }});
}

void RoomStart::coverScreen() {
    resize(0, 0, Configuration::screenWidth, Configuration::screenHeight);
}

void RoomStart::onScreenHidden() {
    // Finishing room 3 asks for ads too, but room 4 is not above the limit. Room 5 is the first
    // that can follow one.
    if (_options.showAds && _level > RATING_LEVEL && !Save::isNoAdsEnabled()) {
        Publisher::ads().showMoPubInterstitial([this, start = weak_from_this()] {
            // The lock must come before any use of `this`, and it keeps the quad alive during the
            // call.
            if (const auto stillWanted = start.lock()) {
                loadRoom();
            }
        });
    } else {
        loadRoom();
    }
}

void RoomStart::loadRoom() {
    GameMain::createRoom(_level, [this, start = weak_from_this()](const std::shared_ptr<Room>& room) {
        if (const auto stillWanted = start.lock()) {
            roomLoaded(room);
        }
    });
}

void RoomStart::roomLoaded(const std::shared_ptr<Room>& room) {
    // Clearing the views may drop the last other hold on this quad, so `self` keeps it alive until
    // it is back in the overlay.
    const auto self = shared_from_this();
    _menu.removeAllViews();
    _menu.viewOverlay().addChild(self);
    LevelSelect::setCurrentRoom(room);

    auto& bar = room->create<InGameMenu>(_menu, *room, _level);
    // Runs before the replay below, so the signals are connected and the known scarabs are marked
    // by then.
    trackProgress(_menu, *room, bar, _level);
    _menu.viewGame().addChild(room);
    if (!_options.save && _level == RATING_LEVEL) {
        _menu.viewMenu().emplaceChild<Rate>(_menu);
        Save::markRatingAsShown();
    }
    if (Configuration::debugMenuControls) {
        _menu.viewOverlay().emplaceChild<LevelDebug>(*room);
    }

    // Taps reach the room from here on, while the black is still fading.
    setPointerEnabled(false);
    runtime::tweens().start(*this, FADE_DURATION, {.alpha = 0}, {.onComplete = [this] { removeFromParent(); }});
    if (_options.save) {
        room->loadFromReplay(*_options.save);
    }
}

} // namespace varnholt
