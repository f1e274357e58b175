/*
 * Keeps one flag for each scarab id in a fixed array, ignores ids outside it, and stores the flags
 * as a JSON list.
 */
#include "varnholt/save/Diamonds.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace varnholt {

namespace {

bool isValid(int id) {
    return id >= 0 && id < Diamonds::COUNT;
}

} // namespace

void Diamonds::add(int id) {
    if (isValid(id)) {
        _collected[id] = true;
    }
}

bool Diamonds::wasFound(int id) const {
    return isValid(id) && _collected[id];
}

int Diamonds::collected() const {
    return static_cast<int>(std::ranges::count(_collected, true));
}

nlohmann::json Diamonds::serialize() const {
    return {{"collected", _collected}};
}

void Diamonds::deserialize(const nlohmann::json& data) {
    const auto stored = data.at("collected").get<std::vector<bool>>();
    // Lists of another length are accepted: of 20 stored flags the first 18 are taken, and after
    // 10 the other 8 keep their values.
    std::copy_n(stored.begin(), std::min(stored.size(), _collected.size()), _collected.begin());
}

} // namespace varnholt
