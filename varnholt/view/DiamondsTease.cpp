/*
 * Enables as many slots as there are scarabs collected, from the first on: with two collected, the
 * first two.
 */
#include "varnholt/view/DiamondsTease.h"

#include "varnholt/save/Save.h"

namespace varnholt {

DiamondsTease::DiamondsTease(Menu& menu) : Screen(menu) {
    registerArea(_screen.backButton, actionRemoveMyView());
    int litSlots = Save::diamondsCollected();
    for (InteractiveSprite& slot : _screen.diamondCollection) {
        slot.setEnabled(litSlots-- > 0);
    }
}

} // namespace varnholt
