/*
 * Sets up the closing popup for one of two cases, depending on whether the secret room has been
 * opened. Just one of the two onward buttons is visible, together with the matching guide line.
 */
#include "varnholt/view/Finish.h"

#include "varnholt/save/Save.h"
#include "varnholt/view/Cover.h"
#include "varnholt/view/MoreGames.h"
#include "varnholt/view/SecretRoom.h"

namespace varnholt {

Finish::Finish(Menu& menu) : Screen(menu) {
    // Both buttons put the cover beneath the next screen, so that closing that screen leads to the
    // title.
    const Action backToCover = actionMultiple({actionRemoveMyView(), actionAddNewViewMenu<Cover>()});
    registerButton(_screen.proceedButton, actionMultiple({backToCover, actionAddNewViewMenu<MoreGames>()}));
    registerButton(_screen.secretRoomButton, actionMultiple({backToCover, actionAddNewViewMenu<SecretRoom>()}));

    const bool hasSeenEverything = Save::getSecretRoomOpened();
    addGuideLine(hasSeenEverything ? "feedbackFinish" : "feedbackFinishDiamonds");
    _screen.wellDone.setVisible(hasSeenEverything);
    _screen.proceedButton.setVisible(hasSeenEverything);
    _screen.secretRoomButton.setVisible(!hasSeenEverything);
}

} // namespace varnholt
