#pragma once

#include "varnholt/view/level/LevelPages.h"

namespace varnholt {

/// Pages of rooms, from which the video of any room already reached can be opened.
class Walkthroughs : public LevelPages<WalkthroughsScreen> {
public:
    explicit Walkthroughs(Menu& menu);

private:
    void turnToPage(int page) override;
    void onLevelButtonClick(int level) override;
};

} // namespace varnholt
