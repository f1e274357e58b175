#include "varnholt/escapes/puzzles/Places.h"

#include "varnholt/util/Transition.h"
#include "varnholt/util/Utility.h"
#include "varnholt/util/Xorshift.h"

#include <numeric>

namespace varnholt {

Places::Places(Sprites objects) : _objects(std::move(objects)) {
    for (const InteractiveSprite& object : _objects) {
        const runtime::DisplayObject* const area = object.hitArea();
        _placeOf.push_back(_places.size());
        _places.push_back({object.position(), area != nullptr ? std::optional(area->position()) : std::nullopt});
    }
}

void Places::deal(int seed) {
    std::vector<std::size_t> order(_objects.size());
    std::iota(order.begin(), order.end(), 0);
    Xorshift generator(seed);
    order = Utility::shuffle(std::move(order), [&] { return generator.generatePercent(); });
    for (std::size_t place = 0; place < order.size(); ++place) {
        put(order[place], place, 0);
    }
}

void Places::exchange(std::size_t first, std::size_t second, double duration) {
    const std::size_t vacated = placeOf(first);
    put(first, placeOf(second), duration);
    put(second, vacated, duration);
}

void Places::put(std::size_t object, std::size_t place, double duration) {
    _placeOf[object] = place;
    InteractiveSprite& sprite = _objects[object];
    const auto& [position, hitAreaPosition] = _places[place];
    if (duration > 0) {
        Transition::stop(sprite);
    }
    Transition::to(sprite, duration, {.x = position.x, .y = position.y});
    if (hitAreaPosition && sprite.hitArea() != nullptr) {
        sprite.hitArea()->setPosition(*hitAreaPosition);
    }
}

std::string swapMessage(const InteractiveSprite& first, const InteractiveSprite& second) {
    return first.documentName() + ".swap." + first.name() + "." + second.name();
}

} // namespace varnholt
