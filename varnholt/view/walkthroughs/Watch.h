#pragma once

#include "documents/screens.h"
#include "varnholt/menu/ViewManager.h"

namespace varnholt {

/// The popup that offers the walkthrough video of the room being played.
class Watch : public Screen<WatchScreen> {
public:
    Watch(Menu& menu, int level);
};

} // namespace varnholt
