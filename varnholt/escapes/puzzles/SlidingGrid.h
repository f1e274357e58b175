#pragma once

#include "varnholt/escapes/puzzles/Places.h"
#include "varnholt/escapes/puzzles/Puzzle.h"
#include "varnholt/escapes/puzzles/Selection.h"

namespace varnholt {

/// A grid of tokens and empty cells. The selected token slides into a tapped empty cell beside, above or below it, and
/// stays selected. Solved when a move leaves the wanted value in every cell.
class SlidingGrid : public Puzzle {
public:
    /// In the start table, a cell without a token.
    static constexpr int EMPTY = 0;
    /// In the solution table, a cell that may hold anything.
    static constexpr int ANY = 3;

    /// The pieces and both tables run row by row.
    SlidingGrid(Room& room, const Sprites& pieces, int columns, std::vector<int> startTable,
                std::vector<int> solutionTable, InteractiveSprite& marker, BindOptions options);

private:
    void onPiece(std::size_t piece);
    void slide(std::size_t token, std::size_t gap);
    bool areNeighbours(std::size_t first, std::size_t second) const;
    bool showsPattern() const;

    Places _places;
    Selection _selection;
    int _columns;
    /// By piece.
    std::vector<int> _values;
    /// By cell.
    std::vector<int> _solution;
};

} // namespace varnholt
