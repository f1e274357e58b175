#pragma once

#include "documents/screens.h"
#include "varnholt/menu/ViewManager.h"
#include "varnholt/moreGames/GameIcon.h"

namespace varnholt {

/// Promotes one game of the catalogue.
class MoreGames : public Screen<MoreGamesScreen> {
public:
    explicit MoreGames(Menu& menu);

private:
    void onFetchMoreGamesIcons(const std::vector<GameIcon>& icons);

    /// Empty until the catalogue has answered.
    std::string _link;
};

} // namespace varnholt
