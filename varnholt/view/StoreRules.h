#pragma once

// What the screens do differently from one store to the next.

#include "varnholt/menu/ViewManager.h"

namespace varnholt {

/// Of two buttons that share one place, the App Store build shows the first and the Android builds the second.
void showButtonOfStore(runtime::DisplayObject& bonusButton, runtime::DisplayObject& moreGamesButton);

/// Opens the secret room's door, or only the tally while an Android build's last room is unfinished. The choice is made
/// now, not when the action runs.
[[nodiscard]] Action actionShowDiamonds(const ViewManager& opener);

} // namespace varnholt
