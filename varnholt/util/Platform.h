#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace varnholt {

/// The store that this run is for, and where the game's data lies.
class Platform {
public:
    static constexpr const char* TEST = "Test";
    static constexpr const char* GOOGLE_PLAY = "GooglePlay";
    static constexpr const char* AMAZON = "Amazon";
    static constexpr const char* APP_STORE = "AppStore";

    /// Throws unless `platform` is one of the four names. Until it is called the store is TEST.
    static void init(std::string_view platform, std::string_view relativeTestAssetPath = "../../Assets/",
                     std::string_view assetDirectory = "Data");

    /// Changes the store alone, without the check of `init`.
    static void swapPlatform(std::string_view newPlatform) { _platform = newPlatform; }

    /// One of the four names.
    static const std::string& store() { return _platform; }
    static bool isGooglePlay() { return _platform == GOOGLE_PLAY; }
    static bool isAmazon() { return _platform == AMAZON; }
    static bool isAppStore() { return _platform == APP_STORE; }
    static bool isAndroid() { return isGooglePlay() || isAmazon(); }

    /// True when no data directory stands beside the executable, so that the one in the source tree is used.
    static bool isDevelopmentEnvironment();
    /// The data directory.
    static std::filesystem::path virtualApplicationDirectory();
    /// A path inside the data directory, whether or not it exists.
    static std::filesystem::path resolvePath(const std::filesystem::path& path);
    /// Whether the data directory holds this file or folder.
    static bool fileExists(const std::filesystem::path& path);

private:
    static inline std::string _platform = TEST;
    static inline std::string _relativeTestAssetPath = "../../Assets/";
    static inline std::string _assetDirectory = "Data";
};

} // namespace varnholt
