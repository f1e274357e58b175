#pragma once

#include "runtime/display/Canvas.h"

namespace runtime {

/// Whether `matrix` only moves a picture and makes it so much smaller that its pixels must be averaged.
bool onlyReduces(const Matrix& matrix);
/// `source` through such a matrix, within `area`: each pixel is the mean of what it covers, and the edges are padded.
/// Cairo's good filter gives the same, but takes several frames' time over a background.
Canvas reduce(const Canvas& source, const Matrix& matrix, const Rect& area);

} // namespace runtime
