#pragma once

#include "varnholt/escapes/puzzles/Puzzle.h"

namespace varnholt {

/// Pieces that start turned by a seeded amount and turn one step at a tap. Solved when a tap leaves them all upright.
class RotationPuzzle : public Puzzle {
public:
    RotationPuzzle(Room& room, Sprites pieces, int turns, RotationOptions options);

private:
    void onPiece(std::size_t piece);
    bool isUpright(int steps) const { return steps * _symmetryLevel % _turns == 0; }
    void debugSolve();

    Sprites _pieces;
    /// Never wrapped, so that a piece keeps turning the same way.
    std::vector<int> _steps;
    int _turns;
    int _symmetryLevel;
    bool _animate;
};

} // namespace varnholt
