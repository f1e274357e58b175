/*
 * Asks the catalogue for a single icon and fades in the button that holds it when the answer
 * comes. Until then the button is fully transparent.
 */
#include "varnholt/view/MoreGames.h"

#include "runtime/Runtime.h"
#include "varnholt/moreGames/GameIconManager.h"
#include "varnholt/util/Publisher.h"
#include "varnholt/util/Utility.h"

namespace varnholt {
namespace {

constexpr double FADE_DURATION = 0.6;

} // namespace

MoreGames::MoreGames(Menu& menu) : Screen(menu) {
    registerButton(_screen.backButton, actionRemoveMyView());
    registerButton(_screen.rateNowButton, actionOpenLink(Publisher::rateGameLink()));
    // The link is read at the tap, because it isn't known yet when the button is registered.
    registerButton(_screen.featuredGameButton, [this] { Utility::openLink(_link); });

    _screen.featuredGameButton.setAlpha(0);
    GameIconManager::shared().getMoreGamesIcons(
        *this, [this](const std::vector<GameIcon>& icons) { onFetchMoreGamesIcons(icons); }, 1);
}

void MoreGames::onFetchMoreGamesIcons(const std::vector<GameIcon>& icons) {
    // Relies on a list with at least one icon: front() is undefined on an empty one.
    _link = icons.front().link;
    _screen.featuredGameButton_icon.addChild(icons.front().icon);
    _screen.featuredGameButton.setFlattened(true);
    runtime::tweens().start(_screen.featuredGameButton, FADE_DURATION, {.alpha = 1});
}

} // namespace varnholt
