/*
 * Keeps three flags for each level of a group and converts them to and from JSON, matching stored
 * flags by level number, so that a group's bounds may differ from those in the file.
 */
#include "varnholt/save/Levels.h"

#include <nlohmann/json.hpp>

namespace varnholt {

int Levels::maximumLevel() {
    // The empty function is tested first, since calling it would throw.
    const bool hasExpansion = !doesRoomExist || doesRoomExist(17) || doesRoomExist(16) || doesRoomExist(18);
    return hasExpansion ? LAST_LEVEL : CORE_LEVELS;
}

Levels::Levels(int count, int shift) : _shift(shift), _levels(count) {}

void Levels::set(int level, bool Flags::*flag) {
    if (containsLevel(level)) {
        // With a shift of 15, level 16 is at index 0.
        _levels[level - _shift - 1].*flag = true;
    }
}

bool Levels::get(int level, bool Flags::*flag) const {
    return containsLevel(level) && _levels[level - _shift - 1].*flag;
}

nlohmann::json Levels::serialize() const {
    nlohmann::json data{{"count", count()}, {"shift", _shift}};
    for (const auto& [key, flag] : STORED_LISTS) {
        for (const Flags& level : _levels) {
            data[key].push_back(level.*flag);
        }
    }
    return data;
}

void Levels::deserialize(const nlohmann::json& data) {
    // As reals, which hold whatever number a damaged file may give without overflowing.
    const double storedCount = data.at("count");
    const double storedShift = data.at("shift");
    for (const auto& [key, flag] : STORED_LISTS) {
        const auto stored = data.at(key).get<std::vector<bool>>();
        for (int index = 0; index < count(); ++index) {
            // Translates through the level number: index 0 with shift 15 is level 16, which a file
            // with shift 10 holds at place 5.
            const double storedIndex = index + _shift - storedShift;
            if (storedIndex >= 0 && storedIndex < storedCount && storedIndex < static_cast<double>(stored.size())) {
                _levels[index].*flag = stored[static_cast<std::size_t>(storedIndex)];
            }
        }
    }
}

} // namespace varnholt
