#pragma once

#include "varnholt/escapes/puzzles/Puzzle.h"
#include "varnholt/escapes/puzzles/Selection.h"

namespace varnholt {

/// Loose pieces to be selected and put down. When the last is down and any lies wrong, they all come back.
class PlacementPuzzle : public Puzzle {
public:
    enum class Target {
        /// Each spot takes one piece, and has a row of images.
        OwnSpots,
        /// One spot takes them all; the first piece put down shows in the first row, and so on.
        OneSpotInTurn,
    };

    /// Each row of `images` has an image for each piece.
    PlacementPuzzle(Room& room, Target target, Sprites pieces, Sprites spots, SpriteTable images,
                    InteractiveSprite& marker, PlacementOptions options);

private:
    void onSpot(std::size_t spot);
    bool isAnyMisplaced() const;
    void startOver();

    Target _target;
    Sprites _pieces;
    Sprites _spots;
    SpriteTable _images;
    Selection _selection;
    bool _animate;
    std::size_t _placed = 0;
};

} // namespace varnholt
