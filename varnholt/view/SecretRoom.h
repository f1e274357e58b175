#pragma once

#include "documents/screens.h"
#include "varnholt/menu/ViewManager.h"

namespace varnholt {

/// The secret room's door. It opens with the last scarab, and while it is closed the missing ones are offered as a
/// gift.
class SecretRoom : public Screen<DiamondDoorScreen> {
public:
    explicit SecretRoom(Menu& menu);

private:
    void syncDiamondGraphics();
    void onClosedDoor();
};

} // namespace varnholt
