/*
 * Connects the buttons of the bonus screen to other screens, to the rating link and to pages of
 * the level select. Each pack button leads to its first page, and a mark beside it shows whether
 * all levels of its pages are unlocked. The marks are set once, when the screen is made.
 */
#include "varnholt/view/Bonus.h"

#include "varnholt/save/Save.h"
#include "varnholt/util/Publisher.h"
#include "varnholt/view/Cover.h"
#include "varnholt/view/MoreGames.h"
#include "varnholt/view/StoreRules.h"
#include "varnholt/view/level/LevelSelect.h"
#include "varnholt/view/walkthroughs/Walkthroughs.h"

namespace varnholt {
namespace {

/// Each pack is one page of the level select.
constexpr int FIRST_PACK_PAGE = 4;
constexpr int LAST_PACK_PAGE = 6;

// Pages and levels count from 1. If a page held 9 levels, page 4 would cover levels 28 to 36, and
// pages 4 to 6 levels 28 to 54. One locked level is enough for false.
bool arePagesUnlocked(int firstPage, int lastPage) {
    const int perPage = Levels::levelsPerPage();
    for (int level = (firstPage - 1) * perPage + 1; level <= lastPage * perPage; ++level) {
        if (!Save::isLevelUnlocked(level)) {
            return false;
        }
    }
    return true;
}

} // namespace

Bonus::Bonus(Menu& menu) : Screen(menu) {
    registerButton(_screen.backButton, actionRemoveMyView());
    registerButton(_screen.moreGamesButton, actionAddNewViewMenu<MoreGames>());
    registerButton(_screen.walkthroughsButton, actionAddNewViewMenu<Walkthroughs>());
    registerButton(_screen.rateNowButton, actionOpenLink(Publisher::rateGameLink()));
    registerButton(_screen.secretButton, actionShowDiamonds(*this));

    const auto registerPack = [this](InteractiveSprite& button, InteractiveSprite& mark, int firstPage, int lastPage) {
        // The button works whether or not the pages are unlocked; only the mark depends on that.
        // `firstPage` is captured by value because the tap comes long after this call has
        // returned.
        registerButton(button, [this, firstPage] { moveToLevelSelectScreen(firstPage); });
        mark.setVisible(arePagesUnlocked(firstPage, lastPage));
    };
    registerPack(_screen.unlockBonus1Button, _screen.unlockBonus1Button_unlocked, FIRST_PACK_PAGE, FIRST_PACK_PAGE);
    registerPack(_screen.unlockBonus2Button, _screen.unlockBonus2Button_unlocked, FIRST_PACK_PAGE + 1,
                 FIRST_PACK_PAGE + 1);
    registerPack(_screen.unlockBonus3Button, _screen.unlockBonus3Button_unlocked, LAST_PACK_PAGE, LAST_PACK_PAGE);
    registerPack(_screen.allInButton, _screen.allInButton_unlocked, FIRST_PACK_PAGE, LAST_PACK_PAGE);
}

// Rebuilds the stack with the cover beneath the level select, so that closing the level select
// leads to the title screen.
void Bonus::moveToLevelSelectScreen(int page) {
    removeAllViews();
    addNewViewMenu<Cover>();
    addNewViewMenu<LevelSelect>(page);
}

} // namespace varnholt
