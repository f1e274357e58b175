/*
 * Keeps the store's name and works out where the data directory lies. Paths are derived afresh on
 * each call from the executable's folder and the strings given to init.
 */
#include "varnholt/util/Platform.h"

#include "runtime/storage/Files.h"
#include "varnholt/util/Assert.h"
#include "varnholt/util/FileUtility.h"

namespace varnholt {

namespace fs = std::filesystem;

void Platform::init(std::string_view platform, std::string_view relativeTestAssetPath,
                    std::string_view assetDirectory) {
    // Checked before anything is assigned, so a wrong name leaves the former state untouched.
    Assert(platform == TEST || platform == GOOGLE_PLAY || platform == AMAZON || platform == APP_STORE,
           "Platform is not correct.");
    swapPlatform(platform);
    _relativeTestAssetPath = relativeTestAssetPath;
    _assetDirectory = assetDirectory;
}

bool Platform::isDevelopmentEnvironment() {
    return !runtime::pathExists(FileUtility::applicationDirectory() / _assetDirectory);
}

fs::path Platform::virtualApplicationDirectory() {
    const fs::path& application = FileUtility::applicationDirectory();
    // With the default strings, an executable in /game/build/bin gives /game/Assets/Data in
    // development, and /game/build/bin/Data otherwise.
    const fs::path parent = isDevelopmentEnvironment() ? application / _relativeTestAssetPath : application;
    return (parent / _assetDirectory).lexically_normal();
}

fs::path Platform::resolvePath(const fs::path& path) {
    return virtualApplicationDirectory() / path;
}

bool Platform::fileExists(const fs::path& path) {
    return runtime::pathExists(resolvePath(path));
}

} // namespace varnholt
