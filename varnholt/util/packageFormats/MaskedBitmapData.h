#pragma once

#include "runtime/display/Image.h"
#include "runtime/display/Picture.h"

#include <cstdint>
#include <span>

namespace varnholt {

/// A picture with the colours of `color` and, as its opacity, the red channel of `mask`. Without a colour image it is
/// white, shaped by the mask; beyond a smaller mask it keeps its own opacity. Safe on any thread.
runtime::ImagePtr maskedBitmapData(const runtime::ImagePtr& color, const runtime::Image& mask);
/// The same from the stored pictures, either of which may be empty, as the rasteriser takes it: without a mask, the
/// colour image as it is. Null when there is neither, or one can't be decoded. Safe on any thread.
runtime::PixelsPtr maskedPixels(std::span<const std::uint8_t> color, std::span<const std::uint8_t> mask);

} // namespace varnholt
