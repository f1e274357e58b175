#pragma once

#include "runtime/Geometry.h"
#include "runtime/display/Canvas.h"

#include <cstdint>
#include <span>

namespace runtime {

// Decoders of what the exporter writes, straight into the premultiplied pixels that the rasteriser takes, with no
// picture in between and no pass of their own for the pixels. Each is safe on any thread, and false for what it
// can't decode so, which the general decoders then take.

bool isJpeg(std::span<const std::uint8_t> bytes);
bool isPng(std::span<const std::uint8_t> bytes);

/// A JPEG, which is opaque: its pixel rows from `skip` on, `count` of them, into rows of `width`. False when the JPEG
/// is damaged, of another width, shorter, or in colours that don't turn into these, such as CMYK.
bool decodeJpegRows(std::span<const std::uint8_t> bytes, int width, int skip, int count, PackedPixel* to);

/// A PNG of a palette, not interlaced: each index becomes its colour, premultiplied once for the palette. False for
/// any other PNG, or one that is damaged or not of `size`.
bool decodePalettePng(std::span<const std::uint8_t> bytes, Size size, PackedPixel* to);

} // namespace runtime
