/*
 * Turns a folder of image files into openers, and keeps finished libraries in a static map that
 * all instances share. A load first looks for its path in that map and adopts what it finds;
 * otherwise the base class reads the folder, and onLoaded may then fill the map.
 */
#include "varnholt/util/packageFormats/LibraryPackage.h"

#include "runtime/Log.h"
#include "varnholt/core/Configuration.h"
#include "varnholt/util/Platform.h"

namespace varnholt {

void LibraryPackage::load(const std::filesystem::path& path) {
    if (const auto kept = libraryRepositoryIOS.find(path); kept != libraryRepositoryIOS.end()) {
        adopt(kept->second);
    } else {
        DecodingPackage::load(path);
    }
}

DecodingPackage::Openers LibraryPackage::open(const std::filesystem::path& path) const {
    Openers openers;
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(path)) {
        const std::string assetId = file.stem();
        // The order of the directory doesn't matter: a.png replaces an opener already made for
        // a.jpg, while a.jpg is passed over once a.png is there.
        if (file.extension() == ".png" || (file.extension() == ".jpg" && !openers.contains(assetId))) {
            openers[assetId] = [file] {
                // The decoder shares ownership of the compressed bytes, so they outlive this
                // opener without being copied.
                auto bytes = std::make_shared<const runtime::Bytes>(read(file));
                return Source{measure(*bytes), [bytes] { return decode(*bytes); }};
            };
        }
    }
    return openers;
}

void LibraryPackage::onLoaded(const std::filesystem::path& path, const Pictures& pictures) const {
    if (Platform::isAppStore()) {
        // The copied map shares its pictures, so they stay when this package is disposed of.
        libraryRepositoryIOS[path] = pictures;
    }
    if (Configuration::debugShowLoadMessages) {
        runtime::log("Loaded {}", path.string());
    }
}

} // namespace varnholt
