#pragma once

#include "varnholt/util/packageFormats/DecodingPackage.h"

namespace varnholt {

/// A .vep file, whose pictures are known by their position. It holds "VEP0", the number of assets, the sizes of each
/// asset's colour image and mask (0 for none), all as 32-bit big-endian numbers, and then the images in that order.
class VarnDizuzoPackage : public DecodingPackage {
public:
    /// `assetId` is the position as text; a text that is no number means the first.
    std::shared_ptr<runtime::Bitmap> createBitmap(const std::string& assetId) const override;

private:
    Openers open(const std::filesystem::path& path) const override;
};

} // namespace varnholt
