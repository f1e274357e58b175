#pragma once

#include <stdexcept>
#include <string>

namespace varnholt {

/// Guards data that the program itself supplies, in every build: throws std::logic_error unless `condition` holds.
inline void Assert(bool condition, const std::string& message = {}) {
    if (!condition) {
        throw std::logic_error(message);
    }
}

} // namespace varnholt
