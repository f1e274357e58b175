/*
 * Combines a colour image with a mask by copying the mask's red channel into the alpha of a new
 * image. The second function decodes stored bytes first and goes through the mask only when there
 * is one.
 */
#include "varnholt/util/packageFormats/MaskedBitmapData.h"

#include <algorithm>

namespace varnholt {

runtime::ImagePtr maskedBitmapData(const runtime::ImagePtr& color, const runtime::Image& mask) {
    constexpr runtime::Pixel WHITE{255, 255, 255, 255};
    // Works on a copy, so the caller's colour image stays unchanged.
    auto image = color ? std::make_shared<runtime::Image>(*color)
                       : std::make_shared<runtime::Image>(mask.size(), WHITE, mask.density());
    // Only the overlap is masked: a colour image of 100 by 80 with a mask of 60 by 90 is changed
    // in its first 60 columns and 80 rows.
    const int width = std::min(image->size().width, mask.size().width);
    const int height = std::min(image->size().height, mask.size().height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image->at(x, y).alpha = mask.at(x, y).red;
        }
    }
    return image;
}

runtime::PixelsPtr maskedPixels(std::span<const std::uint8_t> color, std::span<const std::uint8_t> mask) {
    if (mask.empty()) {
        return color.empty() ? nullptr : runtime::decodePixels(color);
    }
    const auto colorImage = color.empty() ? nullptr : runtime::decodeImage(color);
    const auto maskImage = runtime::decodeImage(mask);
    // A colour image that is present but can't be decoded has to stop here, or the null would be
    // taken for "no colour" and give a white shape.
    if ((!color.empty() && !colorImage) || !maskImage) {
        return nullptr;
    }
    return runtime::pixelsOf(*maskedBitmapData(colorImage, *maskImage));
}

} // namespace varnholt
