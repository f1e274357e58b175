#pragma once

#include <cstddef>
#include <deque>
#include <vector>

namespace varnholt {

/// The latest presses on a set of buttons.
class PressWindow {
public:
    /// Keeps no more than `length` presses.
    explicit PressWindow(std::size_t length) : _length(length) {}

    void add(std::size_t button);
    bool endsWith(const std::vector<int>& sequence) const;
    void clear() { _presses.clear(); }

private:
    std::size_t _length;
    std::deque<int> _presses;
};

} // namespace varnholt
