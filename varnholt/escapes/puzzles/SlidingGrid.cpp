/*
 * Treats an empty cell as a piece too, one whose value is `EMPTY`, so that a slide is an exchange
 * of two pieces' places. A tap on a token goes to the selection, and a tap on an empty cell moves
 * the selected token there if the two are neighbours. Values stay with their pieces while
 * `_places` tracks the cells, and the test for the solution joins the two.
 */
#include "varnholt/escapes/puzzles/SlidingGrid.h"

#include "varnholt/escapes/Room.h"
#include "varnholt/util/Assert.h"
#include "varnholt/util/Duration.h"
#include "varnholt/util/Transition.h"

#include <cstdlib>

namespace varnholt {

SlidingGrid::SlidingGrid(Room& room, const Sprites& pieces, int columns, std::vector<int> startTable,
                         std::vector<int> solutionTable, InteractiveSprite& marker, BindOptions options)
    : Puzzle(room, std::move(options)), _places(pieces), _selection(room, pieces, marker, Selection::Anchor::Origin),
      _columns(columns), _values(std::move(startTable)), _solution(std::move(solutionTable)) {
    Assert(columns > 0 && _values.size() == pieces.size() && _solution.size() == pieces.size(),
           "The tables of a sliding grid don't fit its cells.");
    bindEach(pieces, [this](std::size_t piece) { onPiece(piece); });
}

void SlidingGrid::onPiece(std::size_t piece) {
    const auto selected = _selection.index();
    if (_values[piece] != EMPTY) {
        // A token that is still sliding would leave the marker halfway.
        Transition::stop(_places.objects()[piece]);
        _selection.toggle(piece);
    } else if (selected && areNeighbours(*selected, piece)) {
        slide(*selected, piece);
    }
}

void SlidingGrid::slide(std::size_t token, std::size_t gap) {
    const Sprites& pieces = _places.objects();
    // The exchange comes first, so that `positionOf` gives the marker the token's new place.
    _places.exchange(token, gap, Duration::puzzleSwap());
    _selection.moveMarker(*pieces[token].parent(), _places.positionOf(token), Duration::puzzleSwap());
    room().emitMessage(swapMessage(pieces[token], pieces[gap]));
    if (showsPattern()) {
        _selection.clear();
        solve(pieces);
    }
}

bool SlidingGrid::areNeighbours(std::size_t first, std::size_t second) const {
    // With 3 columns, cells 2 and 3 are consecutive but lie 1 row and 2 columns apart, which makes
    // 3, so they are not neighbours.
    const auto from = std::div(static_cast<int>(_places.placeOf(first)), _columns);
    const auto to = std::div(static_cast<int>(_places.placeOf(second)), _columns);
    return std::abs(from.quot - to.quot) + std::abs(from.rem - to.rem) == 1;
}

bool SlidingGrid::showsPattern() const {
    for (std::size_t piece = 0; piece < _values.size(); ++piece) {
        const int wanted = _solution[_places.placeOf(piece)];
        if (wanted != ANY && wanted != _values[piece]) {
            return false;
        }
    }
    return true;
}

} // namespace varnholt
