#include "varnholt/escapes/puzzles/ItemSequence.h"

#include "varnholt/escapes/Inventory.h"
#include "varnholt/escapes/Room.h"
#include "varnholt/util/Assert.h"
#include "varnholt/util/Utility.h"

#include <algorithm>

namespace varnholt {

ItemSequence::ItemSequence(Room& room, InteractiveSprite& target, Sprites items, std::vector<int> order,
                           Action onSolved, ItemSequenceOptions options)
    : Puzzle(room, {std::move(options.predicate), std::move(onSolved)}), _target(target), _items(std::move(items)),
      _order(std::move(order)), _onFail(std::move(options.onFail)) {
    Assert(isOrderOf(_order, _items), "An item sequence is empty or names a missing item.");
    bind(target, [this] { onTarget(); });
    bindSolver({target}, [this] { debugSolve(); });
}

void ItemSequence::onTarget() {
    Inventory& inventory = room().inventory();
    InteractiveSprite* const selected = inventory.selectedItem();
    if (selected == nullptr || !_items.contains(*selected)) {
        return;
    }
    if (selected != &_items[_order[_progress]]) {
        Utility::execute(_onFail);
        _progress = 0;
    } else if (++_progress == _order.size()) {
        for (InteractiveSprite& item : _items) {
            inventory.removeItem(item);
        }
        solve({_target});
        return;
    }
    inventory.removeItem(*selected);
    inventory.addItem(*selected);
}

void ItemSequence::debugSolve() {
    const Inventory& inventory = room().inventory();
    if (!std::all_of(_items.begin(), _items.end(), [&](const auto& item) { return inventory.hasItem(item); })) {
        return;
    }
    for (std::size_t step = _progress; step < _order.size(); ++step) {
        // Selected by a tap, so that the replay holds the selection too.
        InteractiveSprite& item = _items[_order[step]];
        if (inventory.selectedItem() != &item) {
            tap(item);
        }
        tap(_target);
    }
}

} // namespace varnholt
