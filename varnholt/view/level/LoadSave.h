#pragma once

#include "documents/screens.h"
#include "varnholt/menu/ViewManager.h"

namespace varnholt {

/// Asks whether to resume a room or to start it afresh. It closes before it runs the answer's action.
class LoadSave : public Screen<LoadSaveScreen> {
public:
    LoadSave(Menu& menu, Action onLoad, Action onReset);
};

} // namespace varnholt
