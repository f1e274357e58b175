/*
 * Fits the shared options to a room: the main menu button clears all views before it opens the
 * cover, and the centre rating button is hidden.
 */
#include "varnholt/view/options/InGameOptions.h"

#include "varnholt/util/Publisher.h"
#include "varnholt/view/Cover.h"

namespace varnholt {

InGameOptions::InGameOptions(Menu& menu) : Options(menu) {
    registerButton(_screen.mainMenuButton,
                   actionMultiple({[this] { removeAllViews(); }, actionAddNewViewMenu<Cover>()}));
    registerButton(_screen.rateNowButton, actionOpenLink(Publisher::rateGameLink()));
    _screen.rateNowCenterButton.setVisible(false);
}

} // namespace varnholt
