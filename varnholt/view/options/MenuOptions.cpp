/*
 * Fits the shared options to the cover, where the centre rating button is the only one of the
 * three left visible.
 */
#include "varnholt/view/options/MenuOptions.h"

#include "varnholt/util/Publisher.h"

namespace varnholt {

MenuOptions::MenuOptions(Menu& menu) : Options(menu) {
    registerButton(_screen.rateNowCenterButton, actionOpenLink(Publisher::rateGameLink()));
    _screen.mainMenuButton.setVisible(false);
    _screen.rateNowButton.setVisible(false);
}

} // namespace varnholt
