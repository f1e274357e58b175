/*
 * Shows either the open door or the closed one, according to the scarabs still missing. A tap on
 * the closed door offers the gift, and accepting it updates the doors in place.
 */
#include "varnholt/view/SecretRoom.h"

#include "runtime/Runtime.h"
#include "varnholt/core/Configuration.h"
#include "varnholt/game/GameMain.h"
#include "varnholt/save/Save.h"
#include "varnholt/view/GiftDiamonds.h"
#include "varnholt/view/level/LevelSelect.h"

namespace varnholt {

SecretRoom::SecretRoom(Menu& menu) : Screen(menu) {
    registerButton(_screen.backButton, actionRemoveMyView());
    registerArea(_screen.openDoor, [&menu] { LevelSelect::offerRoom(menu, GameMain::SPECIAL_ROOM); });
    registerArea(_screen.door, [this] { onClosedDoor(); });
    syncDiamondGraphics();
}

void SecretRoom::syncDiamondGraphics() {
    const bool isOpen = Save::diamondsMissing() == 0;
    _screen.openDoor.setVisible(isOpen);
    _screen.door.setVisible(!isOpen);

    // The slots stand for a count, not for particular scarabs.
    int litSlots = isOpen ? 0 : Save::diamondsCollected();
    for (InteractiveSprite& slot : _screen.diamondCollection) {
        slot.setVisible(litSlots-- > 0);
    }
}

void SecretRoom::onClosedDoor() {
    // The gift is saved before this signal, so the sync below finds none missing and opens the
    // door.
    addNewViewMenu<GiftDiamonds>().diamondsTaken.connect(*this, [this] {
        runtime::sounds().play("Menu_VaultOpen", Configuration::soundGroup);
        syncDiamondGraphics();
    });
}

} // namespace varnholt
