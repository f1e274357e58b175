#pragma once

#include "varnholt/escapes/puzzles/Puzzle.h"
#include "varnholt/escapes/puzzles/Selection.h"

namespace varnholt {

/// Sources to be linked, one to one, with destinations: tap one end and then the other. A tap on a linked end undoes
/// its link. Solved when exactly the correct links show.
class ConnectionPuzzle : public Puzzle {
public:
    /// `links` has a row for each source, with an image for each destination.
    ConnectionPuzzle(Room& room, const Sprites& sources, const Sprites& destinations, SpriteTable links,
                     InteractiveSprite& marker, BindOptions options);

private:
    void onEnd(std::size_t end);
    void connect(std::size_t selected, std::size_t tapped);
    /// Every link that starts or ends there, shown or not.
    Sprites linksAt(std::size_t end) const;

    /// The sources, then the destinations.
    Sprites _ends;
    std::size_t _sourceCount;
    SpriteTable _links;
    Selection _selection;
};

} // namespace varnholt
