/*
 * Runs the title screen and its panel for a featured game. Each request for a game hides the
 * panel, and the answer swaps the icon, link and title before fading it in again. A request is
 * made when the cover is built, when one of the other screens is opened from it, and once more at
 * the first sync of the catalogue.
 */
#include "varnholt/view/Cover.h"

#include "runtime/Runtime.h"
#include "varnholt/moreGames/GameIconManager.h"
#include "varnholt/util/Utility.h"
#include "varnholt/view/Bonus.h"
#include "varnholt/view/MoreGames.h"
#include "varnholt/view/StoreRules.h"
#include "varnholt/view/level/LevelSelect.h"
#include "varnholt/view/options/MenuOptions.h"

namespace varnholt {
namespace {

constexpr double FADE_IN_DURATION = 0.5;
constexpr double PANEL_FADE_DURATION = 0.6;
constexpr auto FEATURED_ICON = "#featuredIcon";

} // namespace

// The new screen is opened first, then another featured game is requested, so the panel can change
// while the cover is out of the way.
template <typename Controller>
Action Cover::actionAddNewViewAndRefreshIcon() {
    return actionMultiple({actionAddNewViewMenu<Controller>(), [this] { changeFeaturedGameIcon(); }});
}

Cover::Cover(Menu& menu) : Screen(menu) {
    registerButton(_screen.playButton, actionAddNewViewAndRefreshIcon<LevelSelect>());
    registerButton(_screen.bonusButton, actionAddNewViewAndRefreshIcon<Bonus>());
    registerButton(_screen.moreGamesButton, actionAddNewViewAndRefreshIcon<MoreGames>());
    registerButton(_screen.optionsButton, actionAddNewViewAndRefreshIcon<MenuOptions>());
    // Reads the link at the time of the tap, since it changes with each game that is shown.
    registerButton(_screen.outNowButton, [this] { Utility::openLink(_featuredLink); });
    showButtonOfStore(_screen.bonusButton, _screen.moreGamesButton);
    // This icon is never shown: it only marks the place where the fetched icons go.
    _screen.outNowButton_icon.setVisible(false);

    GameIconManager::shared().synced.connect(_awaitingSync, [this] {
        // Renewing the lifetime ends this connection, so later syncs don't change the panel under
        // the player.
        _awaitingSync.renew();
        changeFeaturedGameIcon();
    });
    changeFeaturedGameIcon();
}

void Cover::fadeIn() {
    setAlpha(0);
    runtime::tweens().start(*this, FADE_IN_DURATION, {.alpha = 1});
}

void Cover::changeFeaturedGameIcon() {
    // Through the tweens, so that a fade still under way stops too.
    runtime::tweens().start(_screen.outNowButton, 0, {.alpha = 0});
    GameIconManager::shared().getFeaturedGameIcon(
        *this, [this](const GameIcon& featured) { onFetchFeaturedGameIcon(featured); });
}

void Cover::onFetchFeaturedGameIcon(const GameIcon& featured) {
    // The icon is found again by its name. The first answer finds none; later ones must remove the
    // old icon, or the icons would pile up.
    if (auto* previous = _screen.outNowButton.childByName(FEATURED_ICON)) {
        previous->removeFromParent();
    }
    _featuredLink = featured.link;
    featured.scaleIconForCoverScreen();
    auto& icon = _screen.outNowButton.addChild(featured.icon);
    icon.setName(FEATURED_ICON);
    icon.setPosition(_screen.outNowButton_icon.position());
    _screen.outNowButton_title.setText(featured.titleText);
    _screen.outNowButton.setFlattened(true);
    runtime::tweens().start(_screen.outNowButton, PANEL_FADE_DURATION, {.alpha = 1});
}

} // namespace varnholt
