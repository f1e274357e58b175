/*
 * Taking the gift closes the popup and saves before it emits, so listeners already read the full
 * count.
 */
#include "varnholt/view/GiftDiamonds.h"

#include "varnholt/save/Save.h"

namespace varnholt {

GiftDiamonds::GiftDiamonds(Menu& menu) : Screen(menu) {
    registerButton(_screen.takeButton, [this] {
        removeMyView();
        Save::enableAllDiamonds();
        diamondsTaken.emit();
    });
    registerButton(_screen.laterButton, actionRemoveMyView());
    addGuideLine("feedbackGift");
}

} // namespace varnholt
