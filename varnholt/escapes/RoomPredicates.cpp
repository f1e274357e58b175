// The questions that scripts ask.

#include "varnholt/escapes/Inventory.h"
#include "varnholt/escapes/Room.h"

#include <algorithm>

namespace varnholt {

// The target is held by reference and read at each question, so the answer follows its current
// state.
Predicate Room::predicateEnabled(const IFlippable& target) {
    return [&target] { return target.enabled(); };
}

Predicate Room::predicateDisabled(const IFlippable& target) {
    return std::not_fn(predicateEnabled(target));
}

Predicate Room::predicateCorrect(const InteractiveSprite& element) {
    return [&element] { return element.isCorrect(); };
}

// The questions are asked in order and stop at the first refusal. A predicate that takes an item
// belongs at the end, or the item is gone even though a later question refuses. An empty list
// holds.
Predicate Room::predicateAnd(std::vector<Predicate> predicates) {
    return [predicates = std::move(predicates)] { return std::ranges::all_of(predicates, evaluatePredicate); };
}

Predicate Room::predicateMultiple(const Flippables& elements,
                                  const std::function<Predicate(const IFlippable&)>& predicate) {
    std::vector<Predicate> predicates;
    for (const IFlippable& element : elements) {
        predicates.push_back(predicate(element));
    }
    return predicateAnd(std::move(predicates));
}

Predicate Room::predicateItem(InteractiveSprite& item) {
    return predicateAnyOfItems({item});
}

// Asking has an effect: when the selected item is one of these, it is removed from the inventory.
// A second question straight after may therefore get another answer.
Predicate Room::predicateAnyOfItems(Sprites items) {
    return [this, noneIsSelected = predicateNoneOfItems(std::move(items))] {
        if (noneIsSelected()) {
            return false;
        }
        // An item must be selected here, since noneIsSelected also holds when there is no
        // selection.
        _inventory->removeItem(*_inventory->selectedItem());
        return true;
    };
}

// Asks the same as predicateItem but leaves the item in the inventory.
Predicate Room::predicateItemMultiUse(InteractiveSprite& item) {
    return std::not_fn(predicateNotItem(item));
}

Predicate Room::predicateNotItem(InteractiveSprite& item) {
    return predicateNoneOfItems({item});
}

// Holds as well when nothing is selected.
Predicate Room::predicateNoneOfItems(Sprites items) {
    return [this, items = std::move(items)] {
        const InteractiveSprite* selected = _inventory->selectedItem();
        return !selected || !items.contains(*selected);
    };
}

Predicate Room::predicateInInventory(InteractiveSprite& item) {
    return [this, &item] { return _inventory->hasItem(item); };
}

Predicate Room::predicateNotInInventory(InteractiveSprite& item) {
    return std::not_fn(predicateInInventory(item));
}

} // namespace varnholt
