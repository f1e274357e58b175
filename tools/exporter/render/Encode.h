#pragma once

#include "tools/exporter/render/Raster.h"

namespace exporter {

bool isOpaque(const Raster& raster);

// Each gives the bytes of a file.

/// Drops the alpha. Colours are carried on into the transparent parts, so that no edge rings under its mask.
std::string encodeJpeg(const Raster& raster);
std::string encodePalettePng(const Raster& raster);
/// The alpha alone, as a grey PNG.
std::string encodeMask(const Raster& raster);

} // namespace exporter
