#pragma once

#include "varnholt/escapes/puzzles/Puzzle.h"

namespace varnholt {

/// Layers that are peeled off one at a tap, the first in the list first. When the last goes they all come back.
class LayerList : public Puzzle {
public:
    LayerList(Room& room, Sprites layers, InteractiveSprite& area, Predicate predicate);

private:
    void peel();

    Sprites _layers;
};

} // namespace varnholt
