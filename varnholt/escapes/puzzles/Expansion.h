#pragma once

#include "varnholt/escapes/puzzles/Puzzle.h"

namespace varnholt {

/// A target that reveals one piece at each tap, and goes away with the last.
class Expansion : public Puzzle {
public:
    Expansion(Room& room, InteractiveSprite& target, Sprites pieces, BindOptions options);

private:
    void revealNext();

    InteractiveSprite& _target;
    Sprites _pieces;
    std::size_t _revealed = 0;
};

} // namespace varnholt
