#include "varnholt/escapes/puzzles/PressWindow.h"

#include <algorithm>

namespace varnholt {

void PressWindow::add(std::size_t button) {
    _presses.push_back(static_cast<int>(button));
    if (_presses.size() > _length) {
        _presses.pop_front();
    }
}

bool PressWindow::endsWith(const std::vector<int>& sequence) const {
    return sequence.size() <= _presses.size() && std::equal(sequence.rbegin(), sequence.rend(), _presses.rbegin());
}

} // namespace varnholt
