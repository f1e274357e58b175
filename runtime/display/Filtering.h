#pragma once

#include "runtime/display/Canvas.h"

namespace runtime {

// `scale` is the number of pixels to one unit of the filtered object.

/// How many pixels beyond its content the filters may draw.
double filterReach(std::span<const Filter> filters, double scale);
void applyFilter(Canvas& canvas, const Filter& filter, double scale);

} // namespace runtime
