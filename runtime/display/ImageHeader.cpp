/*
 * Reads the size that a PNG or a JPEG claims straight from its header bytes. A PNG gives its size
 * at a fixed place after the signature, while a JPEG is walked segment by segment until a frame
 * header turns up. Both results pass through withinLimits, and bigEndianAt answers 0 for a read
 * past the end, so truncated input yields no size.
 */
#include "runtime/display/ImageHeader.h"

#include <algorithm>
#include <string_view>

namespace runtime {

namespace {

using namespace std::string_view_literals;
using Span = std::span<const std::uint8_t>;

constexpr std::int64_t MAX_SIDE = 8192;
constexpr std::int64_t MAX_PIXELS = std::int64_t{4096} * 4096;

/// The signature, and the length and name of the chunk that must come first.
constexpr auto PNG_START = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"sv;
constexpr auto JPEG_START = "\xFF\xD8"sv;

bool startsWith(Span bytes, std::string_view start) {
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()).starts_with(start);
}

std::optional<Size> withinLimits(std::int64_t width, std::int64_t height) {
    // The sides are checked before the product, which therefore can't overflow: 8192 x 2048 just
    // passes, 8192 x 2049 doesn't.
    if (std::min(width, height) < 1 || std::max(width, height) > MAX_SIDE || width * height > MAX_PIXELS) {
        return std::nullopt;
    }
    return Size{static_cast<int>(width), static_cast<int>(height)};
}

/// Stricter than the decoder, which skips what it does not understand and might so arrive at another frame header.
std::optional<Size> measureJpeg(Span bytes) {
    for (std::size_t offset = JPEG_START.size(); bigEndianAt(bytes, offset, 1) == 0xFF;) {
        const std::int64_t marker = bigEndianAt(bytes, offset + 1, 1);
        const std::int64_t length = bigEndianAt(bytes, offset + 2, 2);
        const bool isFrameHeader = marker >= 0xC0 && marker <= 0xC2;
        const bool isTable = marker == 0xC4 || marker == 0xDB || marker == 0xDD;
        const bool isRemark = (marker >= 0xE0 && marker <= 0xEF) || marker == 0xFE;
        if (isFrameHeader) {
            return withinLimits(bigEndianAt(bytes, offset + 7, 2), bigEndianAt(bytes, offset + 5, 2));
        }
        if (marker == 0xFF) {
            ++offset; // Padding.
        } else if ((isTable || isRemark) && length >= 2) {
            // The length counts its own two bytes but not the two of the marker, so a length of 16
            // moves the offset by 18.
            offset += 2 + length;
        } else {
            break;
        }
    }
    return std::nullopt;
}

} // namespace

// All or nothing: a number that lies only partly within the bytes is 0 too. The bytes 01 02 give 1
// * 256 + 2 = 258.
std::int64_t bigEndianAt(Span bytes, std::size_t offset, std::size_t length) {
    std::int64_t number = 0;
    if (offset + length <= bytes.size()) {
        for (const std::uint8_t byte : bytes.subspan(offset, length)) {
            number = number * 256 + byte;
        }
    }
    return number;
}

std::optional<Size> measureImage(Span bytes) {
    if (startsWith(bytes, PNG_START)) {
        return withinLimits(bigEndianAt(bytes, PNG_START.size(), 4), bigEndianAt(bytes, PNG_START.size() + 4, 4));
    }
    return startsWith(bytes, JPEG_START) ? measureJpeg(bytes) : std::nullopt;
}

} // namespace runtime
