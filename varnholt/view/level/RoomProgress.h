#pragma once

#include "varnholt/menu/Menu.h"

namespace varnholt {

class InGameMenu;

/// Takes the scarabs found on earlier visits out of the room. From then on, saves its taps and its finds, and moves on
/// when it is finished. The bar must live as long as the room.
void trackProgress(Menu& menu, Room& room, InGameMenu& bar, int level);

} // namespace varnholt
