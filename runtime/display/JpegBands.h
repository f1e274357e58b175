#pragma once

#include "runtime/Geometry.h"

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace runtime {

/// A JPEG whose coded data starts afresh at every row of blocks, as the exporter writes them, split at those restarts
/// so that bands of rows can be decoded at once, each as a JPEG of its own. Only a baseline JPEG of one scan qualifies.
class JpegBands {
public:
    /// Nothing when the bytes are not such a JPEG, or are damaged. `bytes` must outlive the answer.
    static std::optional<JpegBands> find(std::span<const std::uint8_t> bytes);

    Size size() const { return _size; }
    /// How many rows of blocks there are, and how many pixel rows each has; the last may be cut short.
    int rows() const { return static_cast<int>(_rows.size()); }
    int rowHeight() const { return _rowHeight; }
    /// The first pixel row of a row of blocks; top(rows()) is the height.
    int top(int row) const { return std::min(row * _rowHeight, _size.height); }

    /// A JPEG of the rows of blocks from `first` up to `last`.
    std::vector<std::uint8_t> band(int first, int last) const;

private:
    JpegBands() = default;

    std::span<const std::uint8_t> _bytes;
    Size _size;
    int _rowHeight = 0;
    /// Where the frame header gives the height.
    std::size_t _heightAt = 0;
    /// Where the coded data starts, after the scan's header.
    std::size_t _scanAt = 0;
    /// The coded data of each row of blocks, from its first byte to its end marker.
    std::vector<std::pair<std::size_t, std::size_t>> _rows;
};

} // namespace runtime
