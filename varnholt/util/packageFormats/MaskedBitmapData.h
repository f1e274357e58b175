#pragma once

#include "runtime/display/Image.h"

namespace varnholt {

/// A picture with the colours of `color` and, as its opacity, the red channel of `mask`. Without a colour image it is
/// white, shaped by the mask; beyond a smaller mask it keeps its own opacity. Safe on any thread.
runtime::ImagePtr maskedBitmapData(const runtime::ImagePtr& color, const runtime::Image& mask);

} // namespace varnholt
