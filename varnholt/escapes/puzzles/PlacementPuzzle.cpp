#include "varnholt/escapes/puzzles/PlacementPuzzle.h"

#include "varnholt/escapes/Room.h"
#include "varnholt/util/Assert.h"

#include <algorithm>

namespace varnholt {

PlacementPuzzle::PlacementPuzzle(Room& room, Target target, Sprites pieces, Sprites spots, SpriteTable images,
                                 InteractiveSprite& marker, PlacementOptions options)
    : Puzzle(room, {std::move(options.predicate), std::move(options.onComplete)}), _target(target),
      _pieces(std::move(pieces)), _spots(std::move(spots)), _images(std::move(images)),
      _selection(room, _pieces, marker, Selection::Anchor::AreaCenter), _animate(options.animate) {
    Assert(_spots.size() == (target == Target::OwnSpots ? _pieces.size() : 1) &&
               covers(_images, _pieces.size(), _pieces.size()),
           "The spots and images of a placement puzzle don't fit its pieces.");
    bindEach(_pieces, [this](std::size_t piece) { _selection.toggle(piece); });
    bindEach(_spots, [this](std::size_t spot) { onSpot(spot); });
}

void PlacementPuzzle::onSpot(std::size_t spot) {
    const auto piece = _selection.index();
    if (!piece) {
        return;
    }
    show(_images[_target == Target::OwnSpots ? spot : _placed][*piece], _animate);
    room().emitMessage(_pieces[*piece].name() + ".placed");
    hide(_pieces[*piece]);
    _selection.clear(_animate);
    if (_target == Target::OwnSpots) {
        hide(_spots[spot], false);
    }

    if (++_placed < _pieces.size()) {
        return;
    }
    if (isAnyMisplaced()) {
        startOver();
    } else {
        solve(_pieces + _spots);
    }
}

bool PlacementPuzzle::isAnyMisplaced() const {
    return std::ranges::any_of(_images, [](const Sprites& row) {
        return std::any_of(row.begin(), row.end(),
                           [](const auto& image) { return image.enabled() && !image.isCorrect(); });
    });
}

void PlacementPuzzle::startOver() {
    _placed = 0;
    for (std::size_t index = 0; index < _pieces.size(); ++index) {
        show(_pieces[index], _animate);
        if (_target == Target::OwnSpots) {
            show(_spots[index], false);
        }
        hideAll(_images[index], _animate);
    }
}

} // namespace varnholt
