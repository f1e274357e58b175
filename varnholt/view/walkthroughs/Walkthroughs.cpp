/*
 * Sets up two rows of buttons, of which one is shown, and opens a video for a tapped level. Pages
 * turn at once, without a slide: levels, arrows and states are all set in the same call.
 */
#include "varnholt/view/walkthroughs/Walkthroughs.h"

#include "varnholt/game/GameMain.h"
#include "varnholt/save/Save.h"
#include "varnholt/view/Bonus.h"
#include "varnholt/view/MoreGames.h"
#include "varnholt/view/StoreRules.h"
#include "varnholt/view/walkthroughs/WalkthroughVideo.h"

namespace varnholt {

Walkthroughs::Walkthroughs(Menu& menu) : LevelPages(menu) {
    // With every scarab found, a second row of buttons takes the place of the first and adds the secret room.
    const bool offersSecretRoom = Save::diamondsMissing() == 0;
    const auto setUpRow = [this](bool isShown, InteractiveSprite& back, InteractiveSprite& bonus,
                                 InteractiveSprite& moreGames) {
        registerButton(back, actionRemoveMyView());
        registerButton(bonus, actionAddNewViewMenu<Bonus>());
        registerButton(moreGames, actionAddNewViewMenu<MoreGames>());
        showButtonOfStore(bonus, moreGames);
        // Visibility was just set by the store's rule, and this can only narrow it. In the shown
        // row that choice stands, so on Android the bonus button stays hidden; in the other row
        // all three are hidden.
        for (InteractiveSprite& button : Sprites{back, bonus, moreGames}) {
            button.setVisible(isShown && button.visible());
        }
    };
    setUpRow(!offersSecretRoom, _screen.backButton, _screen.bonusButton, _screen.moreGamesButton);
    setUpRow(offersSecretRoom, _screen.backButtonSpecial, _screen.bonusButtonSpecial, _screen.moreGamesButtonSpecial);
    registerButton(_screen.secretRoomButtonSpecial, actionAddNewViewMenu<WalkthroughVideo>(GameMain::SPECIAL_ROOM));
    _screen.secretRoomButtonSpecial.setVisible(offersSecretRoom);

    for (LevelButton& button : levelButtons()) {
        button.setVideo(true);
    }
    // The base constructor creates the buttons but gives them no level, so the first page has to
    // be set here. The qualified name calls this class's own version, the only one that can run
    // during construction.
    Walkthroughs::turnToPage(1);
}

void Walkthroughs::turnToPage(int page) {
    setPage(page);
    syncArrows();
    for (LevelButton& button : levelButtons()) {
        const bool isReached = Save::isLevelAvailable(button.level());
        // Finished rooms look the same as available ones here, since only being reached counts.
        button.setState(isReached ? LevelButton::State::Available : LevelButton::State::Disabled);
        // This is what keeps unreached rooms closed: onLevelButtonClick opens the video without
        // checking the level again.
        button.setPointerEnabled(isReached);
    }
}

void Walkthroughs::onLevelButtonClick(int level) {
    addNewViewMenu<WalkthroughVideo>(level);
}

} // namespace varnholt
