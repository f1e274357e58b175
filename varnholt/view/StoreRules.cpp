/*
 * Turns the answers of the platform and the save into which button is visible and which screen an
 * action opens.
 */
#include "varnholt/view/StoreRules.h"

#include "varnholt/save/Save.h"
#include "varnholt/util/Platform.h"
#include "varnholt/view/DiamondsTease.h"
#include "varnholt/view/SecretRoom.h"

namespace varnholt {

void showButtonOfStore(runtime::DisplayObject& bonusButton, runtime::DisplayObject& moreGamesButton) {
    bonusButton.setVisible(Platform::isAppStore());
    moreGamesButton.setVisible(Platform::isAndroid());
}

Action actionShowDiamonds(const ViewManager& opener) {
    // Off Android the save is not consulted, so the door is offered there whatever has been
    // finished.
    if (Platform::isAndroid() && !Save::isLastLevelFinished()) {
        return opener.actionAddNewViewMenu<DiamondsTease>();
    }
    return opener.actionAddNewViewMenu<SecretRoom>();
}

} // namespace varnholt
