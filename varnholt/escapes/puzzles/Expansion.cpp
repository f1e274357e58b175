#include "varnholt/escapes/puzzles/Expansion.h"

#include "varnholt/util/Assert.h"

namespace varnholt {

Expansion::Expansion(Room& room, InteractiveSprite& target, Sprites pieces, BindOptions options)
    : Puzzle(room, std::move(options)), _target(target), _pieces(std::move(pieces)) {
    Assert(!_pieces.empty(), "An expansion has no pieces.");
    bind(target, [this] { revealNext(); });
    bindSolver({target}, [this] {
        while (!isSolved()) {
            revealNext();
        }
    });
}

void Expansion::revealNext() {
    show(_pieces[_revealed++]);
    if (_revealed == _pieces.size()) {
        hide(_target);
        solve();
    }
}

} // namespace varnholt
