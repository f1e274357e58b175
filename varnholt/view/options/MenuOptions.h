#pragma once

#include "varnholt/view/options/Options.h"

namespace varnholt {

/// The options as opened from the cover.
class MenuOptions : public Options {
public:
    explicit MenuOptions(Menu& menu);
};

} // namespace varnholt
