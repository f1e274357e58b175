#pragma once

#include "documents/screens.h"
#include "varnholt/menu/ViewManager.h"

namespace varnholt {

/// The popup that asks for a rating in the store.
class Rate : public Screen<RateScreen> {
public:
    explicit Rate(Menu& menu);
};

} // namespace varnholt
