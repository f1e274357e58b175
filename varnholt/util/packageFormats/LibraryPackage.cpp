#include "varnholt/util/packageFormats/LibraryPackage.h"

#include "runtime/Log.h"
#include "varnholt/core/Configuration.h"

namespace varnholt {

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

void LibraryPackage::onLoaded(const std::filesystem::path& path) const {
    if (Configuration::debugShowLoadMessages) {
        runtime::log("Loaded {}", path.string());
    }
}

} // namespace varnholt
