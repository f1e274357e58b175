#pragma once

#include "documents/screens.h"
#include "varnholt/menu/ViewManager.h"

namespace varnholt {

/// How to play.
class Help : public Screen<HelpScreen> {
public:
    explicit Help(Menu& menu);
};

} // namespace varnholt
