#pragma once

#include "runtime/Geometry.h"

#include <cstdint>
#include <optional>
#include <span>

namespace runtime {

/// The size that a PNG or a JPEG claims to have, without decoding it. A few bytes can claim gigabytes, so there is none
/// beyond 8192 pixels a side or 4096 x 4096 in all, as there is none for other bytes.
std::optional<Size> measureImage(std::span<const std::uint8_t> bytes);

/// The big-endian number of `length` bytes at `offset`, as image headers give them; 0 beyond the end.
std::int64_t bigEndianAt(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t length);

} // namespace runtime
