#pragma once

#include "varnholt/util/packageFormats/DecodingPackage.h"

namespace varnholt {

/// A folder of pictures named <assetId>.png or <assetId>.jpg. Where there are both, the PNG counts.
class LibraryPackage : public DecodingPackage {
private:
    Decoders open(const std::filesystem::path& path) const override;
    void onLoaded(const std::filesystem::path& path) const override;
};

} // namespace varnholt
