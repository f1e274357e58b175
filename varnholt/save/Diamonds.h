#pragma once

#include <nlohmann/json_fwd.hpp>

#include <array>

namespace varnholt {

/// Which scarabs have been found. Ids run from 0 to 17; any other is never found.
class Diamonds {
public:
    static constexpr int COUNT = 18;

    void add(int id);
    bool wasFound(int id) const;
    int collected() const;

    nlohmann::json serialize() const;
    /// Throws when the list is missing or holds anything but flags.
    void deserialize(const nlohmann::json& data);

private:
    std::array<bool, COUNT> _collected{};
};

} // namespace varnholt
