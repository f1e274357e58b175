#pragma once

#include "documents/screens.h"
#include "varnholt/menu/ViewManager.h"
#include "varnholt/moreGames/GameIcon.h"

namespace varnholt {

/// The title screen, with a panel that promotes a featured game of the catalogue.
class Cover : public Screen<CoverScreen> {
public:
    explicit Cover(Menu& menu);

    /// For the first cover of a run.
    void fadeIn();

private:
    template <typename Controller>
    Action actionAddNewViewAndRefreshIcon();
    void changeFeaturedGameIcon();
    void onFetchFeaturedGameIcon(const GameIcon& featured);

    /// Of the game shown last; empty until the catalogue has answered.
    std::string _featuredLink;
    /// Ends with the first newer catalogue.
    runtime::Lifetime _awaitingSync;
};

} // namespace varnholt
