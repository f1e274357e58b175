#pragma once

#include "documents/screens.h"
#include "varnholt/menu/ViewManager.h"

namespace varnholt {

/// Shortcuts to the later rooms. Only the App Store build has a way here.
class Bonus : public Screen<BonusScreen> {
public:
    explicit Bonus(Menu& menu);

private:
    void moveToLevelSelectScreen(int page);
};

} // namespace varnholt
