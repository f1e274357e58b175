#pragma once

#include "tools/exporter/render/Raster.h"

namespace exporter {

bool isOpaque(const Raster& raster);

// Each gives the bytes of a file. All carry the colours on into the transparent pixels next to them: the game filters
// straight alpha, which would otherwise draw a dark fringe around every cut-out.

/// Drops the alpha.
std::string encodeJpeg(const Raster& raster);
std::string encodePalettePng(const Raster& raster);
/// The alpha alone, as a grey PNG.
std::string encodeMask(const Raster& raster);

} // namespace exporter
