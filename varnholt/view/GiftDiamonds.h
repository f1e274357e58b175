#pragma once

#include "documents/screens.h"
#include "varnholt/menu/ViewManager.h"

namespace varnholt {

/// The popup in which the guide offers the missing scarabs.
class GiftDiamonds : public Screen<GiftDiamondsScreen> {
public:
    explicit GiftDiamonds(Menu& menu);

    /// Emitted once the popup has closed and all the scarabs are saved.
    runtime::Signal<> diamondsTaken;
};

} // namespace varnholt
