/*
 * Runs the button bar of a room and the animation of a scarab that flies into the counter. The
 * counter follows the save by polling while the bar is on the stage, so nothing has to tell it of
 * a change. The flight and the shines behind it run as separate tweens; the end of the shines
 * hides both. A new flight first brings the tweens of the last one to their end, and that order
 * matters for what is visible.
 */
#include "varnholt/view/InGameMenu.h"

#include "runtime/Runtime.h"
#include "varnholt/escapes/Room.h"
#include "varnholt/save/Save.h"
#include "varnholt/view/MoreGames.h"
#include "varnholt/view/StoreRules.h"
#include "varnholt/view/options/InGameOptions.h"
#include "varnholt/view/walkthroughs/Watch.h"

#include <array>

namespace varnholt {
namespace {

constexpr double SYNC_INTERVAL = 0.1;
constexpr double FLIGHT_DURATION = 1;
constexpr double LANDING_FADE_DURATION = 0.5;
constexpr double SHINE_DURATION = 4;

struct Shine {
    // In degrees, added to a random starting angle; a negative turn runs the other way.
    double turn;
    double peakAlpha;
};
constexpr std::array<Shine, 3> SHINES{{{180, 0.4}, {-360, 0.3}, {270, 0.5}}};

/// Makes the sprite turn about the middle of its picture, which stays where it is.
void pivotAboutCenter(runtime::Sprite& sprite) {
    // With the centre at (20, 10), the children move by (-20, -10) and the sprite by (20, 10),
    // which cancel out. This holds only while the sprite is neither turned nor scaled.
    const runtime::Point center = sprite.localBounds().center();
    for (const auto& picture : sprite.children()) {
        picture->setPosition({picture->x() - center.x, picture->y() - center.y});
    }
    sprite.setPosition({sprite.x() + center.x, sprite.y() + center.y});
}

/// Includes the tweens that the finished ones start.
void finishTweens(runtime::DisplayObject& object) {
    // One pass isn't enough: the end of the scarab's flight starts its landing fade. Tweens that
    // keep starting new ones would never let this loop end.
    while (runtime::tweens().isTweening(object)) {
        runtime::tweens().finish(object);
    }
}

} // namespace

InGameMenu::InGameMenu(Menu& menu, Room& room, int level) : InGameMenu(menu, room.emplaceChild<OverlayView>(), level) {}

InGameMenu::InGameMenu(Menu& menu, OverlayView& bar, int level) : ViewManager(menu, bar), _bar(bar) {
    registerButton(_bar.buttonHelp, actionAddNewViewMenu<Watch>(level));
    registerButton(_bar.buttonMenu, actionAddNewViewMenu<InGameOptions>());
    registerButton(_bar.buttonDiamonds, actionShowDiamonds(*this));
    registerButton(_bar.buttonMoreGames, actionAddNewViewMenu<MoreGames>());
    // Otherwise the flying scarab and the shines would take taps that are meant for the room.
    _bar.buttonDiamonds.setHitArea(&_bar.buttonDiamonds_background);
    for (InteractiveSprite& shine : _bar.buttonDiamonds_shines_shineCollection) {
        pivotAboutCenter(shine);
    }

    // The timer belongs to `_onStage`, so renewing that on removal stops the polling, and a return
    // to the stage starts it afresh.
    _bar.addedToStage.connect([this] { runtime::timers().every(_onStage, SYNC_INTERVAL, [this] { syncDiamonds(); }); });
    _bar.removedFromStage.connect([this] { _onStage.renew(); });
    syncDiamonds();
}

void InGameMenu::syncDiamonds() {
    const int count = Save::diamondsCollected();
    int pictured = 0;
    // The pictures count from zero, so three scarabs show the fourth picture. A count beyond the
    // last picture shows none.
    for (InteractiveSprite& number : _bar.buttonDiamonds_numberCollection) {
        number.setVisible(pictured++ == count);
    }
}

void InGameMenu::diamondAnimation(runtime::Point origin) {
    InteractiveSprite& scarab = _bar.buttonDiamonds_flyingDiamond;
    finishTweens(scarab);
    // Must come before the scarab is made visible: ending the old shine tweens runs hideFlight,
    // which would hide it again.
    startShines();

    const runtime::Point start = _bar.buttonDiamonds.globalToLocal(origin);
    const runtime::Point center = scarab.localBounds().center();
    // Puts the middle of the scarab, not its origin, on the starting point: a start of (100, 50)
    // and a centre of (15, 10) give (85, 40).
    scarab.setPosition({start.x - center.x, start.y - center.y});
    scarab.setAlpha(1);
    scarab.setVisible(true);
    runtime::tweens().start(
        scarab, FLIGHT_DURATION, {.x = _bar.buttonDiamonds_target.x(), .y = _bar.buttonDiamonds_target.y()},
        {.onComplete = [&scarab] { runtime::tweens().start(scarab, LANDING_FADE_DURATION, {.alpha = 0}); }});
}

void InGameMenu::startShines() {
    const auto hideFlight = [this] {
        _bar.buttonDiamonds_shines.setVisible(false);
        _bar.buttonDiamonds_flyingDiamond.setVisible(false);
    };
    for (std::size_t index = 0; index < SHINES.size(); ++index) {
        InteractiveSprite& shine = _bar.buttonDiamonds_shines_shineCollection[index];
        finishTweens(shine);
        shine.setRotation(runtime::random() * 360);
        shine.setAlpha(0);
        runtime::tweens().start(shine, SHINE_DURATION, {.rotation = shine.rotation() + SHINES[index].turn},
                                {.easing = runtime::Easing::Linear});
        // Brightens for half the time and fades back for the other half, so 2 + 2 seconds match
        // the 4 of the turn.
        runtime::tweens().start(shine, SHINE_DURATION / 2, {.alpha = SHINES[index].peakAlpha},
                                {.repeat = 1, .reflect = true, .onComplete = hideFlight});
    }
    // Only after the loop, since finishing the tweens of an earlier flight hides the shines.
    _bar.buttonDiamonds_shines.setVisible(true);
}

} // namespace varnholt
