#pragma once

#include "documents/screens.h"
#include "varnholt/menu/ViewManager.h"

namespace varnholt {

/// The popup that ends the game. It points the way to the secret room until that has been entered.
class Finish : public Screen<FinishScreen> {
public:
    explicit Finish(Menu& menu);
};

} // namespace varnholt
