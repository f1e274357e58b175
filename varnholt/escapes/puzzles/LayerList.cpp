#include "varnholt/escapes/puzzles/LayerList.h"

#include "varnholt/util/Assert.h"

namespace varnholt {

LayerList::LayerList(Room& room, Sprites layers, InteractiveSprite& area, Predicate predicate)
    : Puzzle(room, {std::move(predicate)}), _layers(std::move(layers)) {
    Assert(!_layers.empty(), "A layer list has no layers.");
    bind(area, [this] { peel(); });
}

void LayerList::peel() {
    for (InteractiveSprite& layer : _layers) {
        if (layer.enabled()) {
            hide(layer);
            break;
        }
    }
    if (!_layers[_layers.size() - 1].enabled()) {
        for (InteractiveSprite& layer : _layers) {
            show(layer);
        }
    }
}

} // namespace varnholt
