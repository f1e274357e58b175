/*
 * Both buttons close the popup; the rate button then opens the rating link as well.
 */
#include "varnholt/view/Rate.h"

#include "varnholt/util/Publisher.h"

namespace varnholt {

Rate::Rate(Menu& menu) : Screen(menu) {
    registerButton(_screen.rateButton,
                   actionMultiple({actionRemoveMyView(), actionOpenLink(Publisher::rateGameLink())}));
    registerButton(_screen.skipButton, actionRemoveMyView());
    addGuideLine("feedbackRate");
}

} // namespace varnholt
