#pragma once

#include "varnholt/export/objects/InteractiveSprite.h"

namespace varnholt {

/// Moves objects, with their hit areas, into each other's places. Place i is where object i stands at construction.
class Places {
public:
    explicit Places(Sprites objects);

    const Sprites& objects() const { return _objects; }
    std::size_t placeOf(std::size_t object) const { return _placeOf[object]; }
    runtime::Point positionOf(std::size_t object) const { return _places[placeOf(object)].position; }

    /// Deals the objects out at once. One seed always gives the same deal.
    void deal(int seed);
    /// The objects glide for `duration`; their hit areas, and what this class answers, change at once.
    void exchange(std::size_t first, std::size_t second, double duration = 0);

private:
    struct Place {
        runtime::Point position;
        std::optional<runtime::Point> hitAreaPosition;
    };

    void put(std::size_t object, std::size_t place, double duration);

    Sprites _objects;
    std::vector<Place> _places;
    std::vector<std::size_t> _placeOf;
};

/// "<document>.swap.<first>.<second>"
std::string swapMessage(const InteractiveSprite& first, const InteractiveSprite& second);

} // namespace varnholt
