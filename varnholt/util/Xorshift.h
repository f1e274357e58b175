#pragma once

#include <cstdint>

namespace varnholt {

/// The seeded generator behind the puzzles' start layouts. A replay holds only taps, so the sequence of a seed must
/// never change.
class Xorshift {
public:
    /// Only the low 32 bits of the seed count.
    explicit Xorshift(std::int64_t seed = 0);

    std::uint32_t generateInteger();
    /// One of 0, 0.0001, ... 0.9999.
    double generatePercent();

    /// The value of the last step, without another. The constructor takes the first.
    std::uint32_t lastInteger() const { return _w; }
    double lastPercent() const;

private:
    std::uint32_t _x = 123556789;
    std::uint32_t _y = 362436069;
    std::uint32_t _z = 521288629;
    std::uint32_t _w = 88675123;
};

} // namespace varnholt
