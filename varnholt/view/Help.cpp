/*
 * Connects two buttons: one closes the screen, the other opens the walkthroughs on top of it.
 */
#include "varnholt/view/Help.h"

#include "varnholt/view/walkthroughs/Walkthroughs.h"

namespace varnholt {

Help::Help(Menu& menu) : Screen(menu) {
    registerButton(_screen.backButton, actionRemoveMyView());
    registerButton(_screen.walkthroughsButton, actionAddNewViewMenu<Walkthroughs>());
}

} // namespace varnholt
