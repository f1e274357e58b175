#pragma once

#include "runtime/events/Signal.h"
#include "varnholt/moreGames/GameIcon.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace varnholt {

class DownloadedIcons;

/// The catalogue of the maker's other games: keeps it up to date and picks from it.
class GameIconManager {
public:
    static GameIconManager& shared();

    GameIconManager();
    ~GameIconManager();

    /// Names the catalogue's file, and abandons an update that is under way.
    void init(const std::string& xmlName);
    /// Fetches a newer catalogue, if the server at `url` has one; with an empty `url` nothing is requested. A failure
    /// is logged and changes nothing. Throws when `init` has not been called.
    void sync(const std::string& url, const std::string& gameId);

    // These two call back at once when there is no picture to decode, else later, unless `owner` has ended by then.

    /// A random featured game. Never calls back when the store has none.
    void getFeaturedGameIcon(const runtime::Lifetime& owner, const std::function<void(GameIcon)>& callback) const;
    /// Exactly `quantity` entries, in the order in which they became ready: random games other than this one, and
    /// placeholders when those run out.
    void getMoreGamesIcons(const runtime::Lifetime& owner, const std::function<void(std::vector<GameIcon>)>& callback,
                           int quantity = 2) const;

    /// A newer catalogue and its pictures have been stored.
    runtime::Signal<> synced;

private:
    std::string _xmlName;
    std::string _gameId;
    std::unique_ptr<DownloadedIcons> _update;
};

} // namespace varnholt
