#pragma once

#include <string>
#include <vector>

namespace varnholt {

/// What the game is known by in one store and at its ad networks.
struct StoreSettings {
    std::string mopubBannerId;
    std::string mopubInterstitialId;
    std::string adColonyAppId;
    std::string adColonyZoneId;
    std::string rateGameLink;
};

/// What differs from build to build (see cmake/BuildSettings.cmake). With an empty setting, nothing is requested or
/// opened. Identifiers and links are never logged.
struct BuildSettings {
    /// One of Platform's four names.
    std::string store = "GooglePlay";
    bool isDebugger = false;

    StoreSettings googlePlay;
    /// The Amazon build shows no ads, so it has only a rating link.
    StoreSettings amazon;
    StoreSettings appStore;

    /// The base address of the catalogue server, ending in a slash.
    std::string iconsLink;
    /// A video's link is one of these two with its id appended.
    std::string videoWatchLink;
    std::string videoEmbedLink;
    /// Room n has the entry n - 1.
    std::vector<std::string> youtubeIds;
    std::string youtubeSpecialId;
};

/// The settings that this build was configured with. Defined only in a target given to add_build_settings().
BuildSettings configuredBuildSettings();

} // namespace varnholt
