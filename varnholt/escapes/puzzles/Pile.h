#pragma once

#include "varnholt/escapes/puzzles/Puzzle.h"
#include "varnholt/escapes/puzzles/Selection.h"

namespace varnholt {

/// Loose parts to be stacked, from the last in the list to the first. A tap on the pile puts the selected part on top
/// or, with none selected, takes the top one off.
class Pile : public Puzzle {
public:
    /// `twins` shows each loose part as it lies on the pile. They are the only children of one container.
    Pile(Room& room, Sprites looseParts, Sprites twins, InteractiveSprite& area, InteractiveSprite& marker,
         BindOptions options);

private:
    void onPile();
    void putOn(std::size_t part);
    void takeOff();
    void finishIfInOrder();
    void debugSolve();

    Sprites _looseParts;
    Sprites _twins;
    InteractiveSprite& _area;
    Selection _selection;
    /// Bottom first.
    std::vector<std::size_t> _stack;
};

} // namespace varnholt
