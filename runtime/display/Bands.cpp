#include "runtime/display/Bands.h"

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

namespace runtime {

namespace {

/// A band smaller than this is done sooner than a thread is started for it.
constexpr double BAND_PIXELS = 1 << 18;
/// Background work decodes a few pictures at once, each cut into bands: beyond this many, they would only take turns.
constexpr int MOST_BANDS = 8;

} // namespace

int bandsFor(double pixels) {
    static const int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    return std::clamp(static_cast<int>(pixels / BAND_PIXELS), 1, std::min(MOST_BANDS, cores));
}

void inBands(int rows, int count, const std::function<void(int top, int bottom)>& work) {
    const auto band = [&work, rows, count](int index) { work(rows * index / count, rows * (index + 1) / count); };
    std::vector<std::jthread> helpers;
    for (int index = 1; index < count; ++index) {
        try {
            helpers.emplace_back(band, index);
        } catch (const std::system_error&) {
            band(index);
        }
    }
    band(0);
}

} // namespace runtime
