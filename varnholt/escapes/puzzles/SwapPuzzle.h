#pragma once

#include "varnholt/escapes/puzzles/Places.h"
#include "varnholt/escapes/puzzles/Puzzle.h"
#include "varnholt/escapes/puzzles/Selection.h"

namespace varnholt {

/// Pieces dealt into each other's places by a seeded shuffle, and put back by swapping two at a time. Solved when a
/// swap leaves every piece in a place of its own kind.
class SwapPuzzle : public Puzzle {
public:
    /// `kinds` gives the kind of each piece, and so of its home.
    SwapPuzzle(Room& room, const Sprites& pieces, InteractiveSprite& marker, std::vector<int> kinds,
               SwapOptions options);

private:
    void onPiece(std::size_t piece);
    bool isInOrder() const;
    void debugSolve();

    Places _places;
    Selection _selection;
    std::vector<int> _kinds;
};

} // namespace varnholt
