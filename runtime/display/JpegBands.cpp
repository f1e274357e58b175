/*
 * Splits a JPEG at its restart markers, so that runs of block rows can be decoded independently.
 * find walks the header segments up to the scan, checks that the restart interval is exactly one
 * row of blocks, then records where the coded bytes of each row begin and end. band uses those
 * offsets to build a smaller JPEG from the original headers, a corrected height and the chosen
 * rows. The bytes are only viewed, so they must still exist when band copies from them.
 */
#include "runtime/display/JpegBands.h"

#include "runtime/display/ImageHeader.h"

#include <algorithm>

namespace runtime {

namespace {

using Span = std::span<const std::uint8_t>;

// Markers, after the 0xFF that starts each.
constexpr int START = 0xD8;
constexpr int END = 0xD9;
constexpr int FIRST_RESTART = 0xD0;
constexpr int RESTART_NUMBERS = 8;
constexpr int BASELINE = 0xC0;
constexpr int EXTENDED = 0xC1;
constexpr int HUFFMAN_TABLE = 0xC4;
constexpr int QUANTISATION_TABLE = 0xDB;
constexpr int RESTART_INTERVAL = 0xDD;
constexpr int SCAN = 0xDA;
constexpr int FIRST_APPLICATION = 0xE0;
constexpr int LAST_APPLICATION = 0xEF;
constexpr int REMARK = 0xFE;
constexpr int STUFFED = 0x00;
constexpr int FILL = 0xFF;

constexpr int BLOCK = 8;
constexpr int EIGHT_BITS = 8;

/// 0 beyond the end.
int numberAt(Span bytes, std::size_t offset, std::size_t length) {
    return static_cast<int>(bigEndianAt(bytes, offset, length));
}

int ceilingOf(int dividend, int divisor) {
    return (dividend + divisor - 1) / divisor;
}

} // namespace

std::optional<JpegBands> JpegBands::find(Span bytes) {
    const auto size = measureImage(bytes);
    if (!size || numberAt(bytes, 0, 2) != 0xFF00 + START) {
        return std::nullopt;
    }
    JpegBands found;
    found._bytes = bytes;
    found._size = *size;
    int components = 0;
    int widest = 0;
    int tallest = 0;
    int interval = 0;
    // The headers, up to the scan.
    std::size_t offset = 2;
    while (found._scanAt == 0) {
        const int marker = numberAt(bytes, offset + 1, 1);
        const int length = numberAt(bytes, offset + 2, 2);
        // Reads past the end give 0, so headers that stop before a scan end the loop here.
        if (numberAt(bytes, offset, 1) != FILL) {
            return std::nullopt;
        }
        if (marker == FILL) {
            ++offset;
            continue;
        }
        if (length < 2 || offset + 2 + length > bytes.size()) {
            return std::nullopt;
        }
        if (marker == BASELINE || marker == EXTENDED) {
            components = numberAt(bytes, offset + 9, 1);
            // A nonzero `widest` means that a frame header was already seen, and a second one is
            // refused.
            if (widest != 0 || numberAt(bytes, offset + 4, 1) != EIGHT_BITS || components < 1 ||
                length != 8 + 3 * components) {
                return std::nullopt;
            }
            found._heightAt = offset + 5;
            for (int component = 0; component < components; ++component) {
                const int sampling = numberAt(bytes, offset + 11 + 3 * component, 1);
                // One byte holds both sampling factors, the horizontal in the high four bits: 0x21
                // is 2 across and 1 down.
                widest = std::max(widest, sampling >> 4);
                tallest = std::max(tallest, sampling & 0xF);
            }
        } else if (marker == RESTART_INTERVAL) {
            interval = numberAt(bytes, offset + 4, 2);
        } else if (marker == SCAN) {
            // One scan of every component.
            if (widest == 0 || numberAt(bytes, offset + 4, 1) != components) {
                return std::nullopt;
            }
            found._scanAt = offset + 2 + length;
        } else if (marker != HUFFMAN_TABLE && marker != QUANTISATION_TABLE && marker != REMARK &&
                   (marker < FIRST_APPLICATION || marker > LAST_APPLICATION)) {
            // This also refuses progressive frames (0xC2), which measureImage does accept.
            return std::nullopt;
        }
        offset += 2 + length;
    }
    // A scan of one component alone codes a block at a time, whatever its sampling.
    const bool isInterleaved = components > 1;
    const int unitWidth = isInterleaved ? BLOCK * widest : BLOCK;
    found._rowHeight = isInterleaved ? BLOCK * tallest : BLOCK;
    // With a width of 100 and a horizontal factor of 2, a unit is 16 pixels wide, so the interval
    // must be 7. The zero check also guards the division by the row height below.
    if (found._rowHeight == 0 || interval != ceilingOf(size->width, unitWidth)) {
        return std::nullopt;
    }

    // The coded data, row by row: a marker in it is a restart, in turn, or the end.
    const int rows = ceilingOf(size->height, found._rowHeight);
    std::size_t rowAt = found._scanAt;
    for (std::size_t at = rowAt; at + 1 < bytes.size(); ++at) {
        if (bytes[at] != FILL) {
            continue;
        }
        const int next = bytes[at + 1];
        // A coded 0xFF is followed by a zero byte, so this pair is data and not a marker.
        if (next == STUFFED) {
            ++at;
            continue;
        }
        // Moves on by one byte only, since the second 0xFF may itself start the marker.
        if (next == FILL) {
            continue;
        }
        const int row = found.rows();
        // Restart numbers cycle through eight values, so row 9 must end with 0xD1. One out of turn
        // means lost or damaged data.
        const bool isRestart = next == FIRST_RESTART + row % RESTART_NUMBERS;
        if ((!isRestart && next != END) || row == rows) {
            return std::nullopt;
        }
        found._rows.emplace_back(rowAt, at);
        if (next == END) {
            break;
        }
        rowAt = at + 2;
        ++at;
    }
    // A missing row spoils the offsets, and a single row leaves nothing to split.
    if (found.rows() != rows || rows < 2) {
        return std::nullopt;
    }
    return found;
}

// Needs first < last, both within the rows found. The copied restart interval still holds, because
// the width is unchanged.
std::vector<std::uint8_t> JpegBands::band(int first, int last) const {
    std::vector<std::uint8_t> jpeg(_bytes.begin(), _bytes.begin() + static_cast<std::ptrdiff_t>(_scanAt));
    // The last row may be cut short: with rows of 16 pixels and a height of 100, the band from 5
    // to 7 is 100 - 80 = 20 high.
    const int height = top(last) - top(first);
    jpeg[_heightAt] = static_cast<std::uint8_t>(height >> 8);
    jpeg[_heightAt + 1] = static_cast<std::uint8_t>(height & 0xFF);
    for (int row = first; row < last; ++row) {
        const auto [begin, end] = _rows[row];
        jpeg.insert(jpeg.end(), _bytes.begin() + static_cast<std::ptrdiff_t>(begin),
                    _bytes.begin() + static_cast<std::ptrdiff_t>(end));
        jpeg.push_back(FILL);
        // Restarts are numbered from 0 again, as a decoder expects of a new scan: rows 3 to 5 end
        // with 0xD0, 0xD1 and the end marker.
        jpeg.push_back(row + 1 < last ? FIRST_RESTART + (row - first) % RESTART_NUMBERS : END);
    }
    return jpeg;
}

} // namespace runtime
