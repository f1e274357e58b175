#pragma once

#include "varnholt/escapes/puzzles/Puzzle.h"

namespace varnholt {

/// Places that take the selected inventory item when empty, and give theirs back when not. Solved when exactly the
/// correct images show.
class ExchangePuzzle : public Puzzle {
public:
    /// `images` has a row for each spot, with an image for each item.
    ExchangePuzzle(Room& room, const Sprites& spots, SpriteTable images, Sprites items, BindOptions options);

private:
    void onSpot(const Sprites& images);

    SpriteTable _images;
    Sprites _items;
};

} // namespace varnholt
