#pragma once

#include "varnholt/escapes/puzzles/Puzzle.h"

namespace varnholt {

/// Inventory items to be used on one target in a given order. A wrong one starts the order over. Each goes back to the
/// end of the inventory, until the last use takes them all.
class ItemSequence : public Puzzle {
public:
    /// `order` holds positions in `items`.
    ItemSequence(Room& room, InteractiveSprite& target, Sprites items, std::vector<int> order, Action onSolved,
                 ItemSequenceOptions options);

private:
    void onTarget();
    void debugSolve();

    InteractiveSprite& _target;
    Sprites _items;
    std::vector<int> _order;
    Action _onFail;
    std::size_t _progress = 0;
};

} // namespace varnholt
