/*
 * Keeps the held items in a column, one holder sprite per item, and reacts to selection. A tap on
 * a holder reaches onItemClicked, which passes the item to setSelectedItem; that looks for a
 * matching combination, then for a trigger to run, and redraws the highlights last. _items decides
 * the slots, so adding and removing change it before placeHolders runs. Combinations and triggers
 * refer to items by plain pointers, so the items must outlive them.
 */
#include "varnholt/escapes/Inventory.h"

#include "documents/engine.h"
#include "runtime/Log.h"
#include "varnholt/escapes/ItemEffects.h"
#include "varnholt/util/Duration.h"
#include "varnholt/util/Utility.h"

#include <algorithm>
#include <utility>

namespace varnholt {

bool Inventory::Combination::checkCombination(const InteractiveSprite* selecting,
                                              const InteractiveSprite* selected) const {
    // Without itemB the previous selection doesn't matter; with both items, the order in which
    // they are selected doesn't.
    if (!itemB) {
        return selecting == itemA;
    }
    return (selecting == itemA && selected == itemB) || (selecting == itemB && selected == itemA);
}

Inventory::Inventory() : Sprite("#inventory"), _view(emplaceChild<InventoryView>()) {
    _view.container.setPointerChildren(true);
    _view.container.setPointerEnabled(false);
}

void Inventory::defineCombination(InteractiveSprite& itemA, InteractiveSprite* itemB, InteractiveSprite& resultItem,
                                  Action callback) {
    _combinations.push_back({&itemA, itemB, &resultItem, std::move(callback)});
}

void Inventory::defineTrigger(InteractiveSprite& item, Action activate, Action deactivate) {
    // try_emplace keeps the first trigger of an item, so a second definition for it has no effect.
    _triggers.try_emplace(&item, Trigger{std::move(activate), std::move(deactivate)});
}

void Inventory::addItem(InteractiveSprite& item, bool fromScene) {
    if (hasItem(item)) {
        return;
    }
    // The holder hears the taps, so an item that is not held answers none, not even a replayed one.
    auto& holder = _view.container.emplaceChild<Sprite>("#item");
    holder.released.connect(*this, [this, &item](const runtime::PointerEvent&) { onItemClicked(item); });
    holder.addChild(item.shared_from_this());
    item.setHitArea(&holder);

    item.setAlpha(0);
    const auto blink = [&item] { blinkItem(item); };
    if (fromScene) {
        Transition::delay(holder, Duration::itemPickup(), blink);
    } else {
        Transition::to(item, Duration::itemPickup(), {.alpha = 1}, blink);
    }

    _items.add(item);
    placeHolders();
    gameplayChange.emit({"Inventory.add." + item.name()});
}

void Inventory::removeItem(InteractiveSprite& item) {
    // Deselecting comes first because it may run the item's deactivate action; the check below
    // then sees whether that action has already removed the item.
    if (&item == _selectedItem) {
        setSelectedItem(nullptr);
    }
    if (!hasItem(item)) {
        runtime::log("removeItem(item). Item doesn't exist.");
        return;
    }
    // An item removed while it is still fading in would otherwise stay transparent.
    Transition::apply(item, {.alpha = 1});
    item.parent()->removeFromParent();
    item.removeFromParent();
    item.setHitArea(nullptr);

    _items.remove(item);
    placeHolders();
    gameplayChange.emit({"Inventory.remove." + item.name()});
}

void Inventory::setSelectedItem(InteractiveSprite* item) {
    if (item == _selectedItem || (item && !hasItem(*item))) {
        item = nullptr;
    }
    const InteractiveSprite* previous = std::exchange(_selectedItem, item);
    // The selection has already changed here, so an action that reads selectedItem sees the new
    // one. Giving the selected item again arrives as null, which matches no combination, and the
    // deactivate action of the previous item runs.
    const auto combination = std::ranges::find_if(
        _combinations, [&](const Combination& candidate) { return candidate.checkCombination(item, previous); });

    if (combination != _combinations.end()) {
        combine(*combination);
    } else if (_triggers.contains(item)) {
        Utility::execute(_triggers.at(item).activate);
    } else if (_triggers.contains(previous)) {
        Utility::execute(_triggers.at(previous).deactivate);
    }
    updateHighlights();
}

void Inventory::onItemClicked(InteractiveSprite& item) {
    itemClicked.emit({item});
    const InteractiveSprite* previous = _selectedItem;
    setSelectedItem(&item);

    // A combination leaves nothing selected, so a tap that completes one with an earlier selection
    // is reported as a deselection of that earlier item.
    if (previous && _selectedItem) {
        gameplayChange.emit({"Inventory.swap." + previous->name() + "." + _selectedItem->name()});
    } else if (previous) {
        gameplayChange.emit({"Inventory.deselect." + previous->name()});
    } else if (_selectedItem) {
        gameplayChange.emit({"Inventory.select." + _selectedItem->name()});
    }
}

void Inventory::combine(const Combination& combination) {
    removeItem(*combination.itemA);
    if (combination.itemB) {
        removeItem(*combination.itemB);
    }
    addItem(*combination.resultItem, false);
    Utility::execute(combination.callback);
    // Drops a selection that the callback may have made; setSelectedItem redraws the highlights
    // after this.
    _selectedItem = nullptr;
}

void Inventory::placeHolders() {
    // With the default sizes the first holders stand at 119, 203 and 287.
    double y = Configuration::itemStartOffset;
    for (InteractiveSprite& item : _items) {
        item.parent()->setY(y);
        y += Configuration::itemHeight;
    }
    updateHighlights();
}

void Inventory::updateHighlights() {
    for (std::size_t slot = 0; slot < _view.selectedItemBackgroundCollection.size(); ++slot) {
        // The size check must come before the indexing, as there may be more slots than items.
        const bool isSelected = slot < _items.size() && &_items[slot] == _selectedItem;
        _view.selectedItemBackgroundCollection[slot].setEnabled(isSelected);
        _view.selectedItemForegroundCollection[slot].setEnabled(isSelected);
    }
}

} // namespace varnholt
