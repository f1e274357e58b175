#pragma once

#include "documents/engine.h"
#include "varnholt/menu/ViewManager.h"

namespace varnholt {

/// The bar of buttons along the top of a room, with the scarab counter. Make it with Room::create, so that it
/// lives as long as the room, whose skin places the buttons.
class InGameMenu : public ViewManager {
public:
    /// Adds the bar in front of all that the room holds.
    InGameMenu(Menu& menu, Room& room, int level);

    /// Shows the saved count. The bar also does so by itself, ten times a second, while it is on the stage.
    void syncDiamonds();
    /// Flies a scarab from that point of the stage into the counter.
    void diamondAnimation(runtime::Point origin);

private:
    InGameMenu(Menu& menu, OverlayView& bar, int level);

    void startShines();

    OverlayView& _bar;
    runtime::Lifetime _onStage;
};

} // namespace varnholt
