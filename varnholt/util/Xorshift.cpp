#include "varnholt/util/Xorshift.h"

namespace varnholt {

namespace {

constexpr std::uint32_t PERCENT_STEPS = 10000;

// The shifts are arithmetic on purpose: stored replays depend on the layouts they give.
std::uint32_t shiftRight(std::uint32_t word, int bits) {
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(word) >> bits);
}

} // namespace

Xorshift::Xorshift(std::int64_t seed) {
    _x ^= static_cast<std::uint32_t>(seed);
    generateInteger();
}

std::uint32_t Xorshift::generateInteger() {
    const std::uint32_t t = _x ^ (_x << 11);
    _x = _y;
    _y = _z;
    _z = _w;
    _w ^= shiftRight(_w, 19) ^ t ^ shiftRight(t, 8);
    return _w;
}

double Xorshift::generatePercent() {
    generateInteger();
    return lastPercent();
}

double Xorshift::lastPercent() const {
    return static_cast<double>(_w % PERCENT_STEPS) / PERCENT_STEPS;
}

} // namespace varnholt
