#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varnholt {

/// A catalogue's XML, as it applies to Platform's store.
struct Catalogue {
    struct Game {
        /// One plain path component, so that it is safe as the name of a folder.
        std::string id;
        std::string titleText;
        std::string storeLink;
        /// The paths of its pictures on the server. Only interface version 1 has title pictures.
        std::string iconLink;
        std::optional<std::string> titleLink;
    };

    /// None, with the reason in the log, when the text is no catalogue or an id is not safe.
    static std::optional<Catalogue> parse(std::string_view xml);

    /// Null when no game has this id.
    const Game* find(const std::string& id) const;
    /// False when either version is not a number.
    bool isNewerThan(const Catalogue& other) const { return version > other.version; }
    bool hasTitleTexts() const { return apiVersion >= 2; }

    double version = 0;
    int apiVersion = 1;
    std::vector<Game> games;
    std::vector<std::string> featuredIds;
    std::vector<std::string> moreGamesIds;
};

} // namespace varnholt
