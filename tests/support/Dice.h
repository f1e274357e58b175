#pragma once

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <numeric>
#include <random>
#include <vector>

namespace support {

/// The seeds of a random test: the first `count`, or those of VEXHOLM_SEEDS=FIRST-LAST for a longer hunt.
inline std::vector<unsigned> seeds(unsigned count) {
    unsigned first = 0;
    unsigned last = count - 1;
    if (const char* range = std::getenv("VEXHOLM_SEEDS")) {
        std::sscanf(range, "%u-%u", &first, &last);
    }
    std::vector<unsigned> all(last + 1 - first);
    std::iota(all.begin(), all.end(), first);
    return all;
}

/// Draws that are the same with every standard library, which the standard distributions are not.
class Dice {
public:
    explicit Dice(unsigned seed) : _engine(seed) {}

    std::size_t below(std::size_t limit) { return _engine() % limit; }
    bool oneIn(std::size_t count) { return below(count) == 0; }
    double fraction() { return _engine() / (std::mt19937::max() + 1.0); }
    template <typename Range>
    const auto& pick(const Range& choices) {
        return choices[below(std::size(choices))];
    }

private:
    std::mt19937 _engine;
};

} // namespace support
