/*
 * Takes one tap as the selection and the next, on another piece, as its partner in an exchange,
 * after which the order is tested. Places are numbered like the pieces that belong there, which
 * lets `_kinds` describe both. The solver uses the same taps, so it first has to undo a selection.
 */
#include "varnholt/escapes/puzzles/SwapPuzzle.h"

#include "varnholt/escapes/Room.h"
#include "varnholt/util/Assert.h"

namespace varnholt {

SwapPuzzle::SwapPuzzle(Room& room, const Sprites& pieces, InteractiveSprite& marker, std::vector<int> kinds,
                       SwapOptions options)
    : Puzzle(room, {std::move(options.predicate), std::move(options.onComplete)}), _places(pieces),
      _selection(room, pieces, marker, Selection::Anchor::Origin), _kinds(std::move(kinds)) {
    Assert(_kinds.size() == pieces.size(), "A swap puzzle needs one kind for each piece.");
    bindEach(pieces, [this](std::size_t piece) { onPiece(piece); });
    bindSolver(pieces, [this] { debugSolve(); });
    _places.deal(room.roomSeed() + options.seed);
}

void SwapPuzzle::onPiece(std::size_t piece) {
    const auto selected = _selection.index();
    if (!selected || *selected == piece) {
        _selection.toggle(piece);
        return;
    }
    const Sprites& pieces = _places.objects();
    _places.exchange(*selected, piece);
    room().emitMessage(swapMessage(pieces[*selected], pieces[piece]));
    _selection.clear();
    if (isInOrder()) {
        solve(pieces);
    }
}

bool SwapPuzzle::isInOrder() const {
    for (std::size_t piece = 0; piece < _kinds.size(); ++piece) {
        // With kinds 1, 1, 2 the first two pieces may stand in each other's places, but the third
        // has to be at home.
        if (_kinds[_places.placeOf(piece)] != _kinds[piece]) {
            return false;
        }
    }
    return true;
}

void SwapPuzzle::debugSolve() {
    const Sprites& pieces = _places.objects();
    if (const auto selected = _selection.index()) {
        tap(pieces[*selected]);
    }
    // One pass, which brings at least one piece home; another right click goes on from there.
    for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
        // The piece stands in the place of `owner`, so the exchange brings `owner` home. If pieces
        // 0, 1, 2 stand in places 1, 2, 0, this pass settles piece 1 and the next one the other
        // two.
        if (const std::size_t owner = _places.placeOf(piece); owner > piece) {
            tap(pieces[owner]);
            tap(pieces[piece]);
        }
    }
}

} // namespace varnholt
