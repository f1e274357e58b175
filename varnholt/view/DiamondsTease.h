#pragma once

#include "documents/screens.h"
#include "varnholt/menu/ViewManager.h"

namespace varnholt {

/// The tally of the scarabs found, without the door.
class DiamondsTease : public Screen<DiamondTeaseScreen> {
public:
    explicit DiamondsTease(Menu& menu);
};

} // namespace varnholt
