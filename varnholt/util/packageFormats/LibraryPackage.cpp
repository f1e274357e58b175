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

DecodingPackage::Decoders LibraryPackage::open(const std::filesystem::path& path) const {
    Decoders decoders;
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(path)) {
        const std::string assetId = file.stem();
        if (file.extension() == ".png" || (file.extension() == ".jpg" && !decoders.contains(assetId))) {
            decoders[assetId] = [file] { return decode(read(file)); };
        }
    }
    return decoders;
}

void LibraryPackage::onLoaded(const std::filesystem::path& path, const Images& images) const {
    if (Platform::isAppStore()) {
        libraryRepositoryIOS[path] = images;
    }
    if (Configuration::debugShowLoadMessages) {
        runtime::log("Loaded {}", path.string());
    }
}

} // namespace varnholt
