#pragma once

#include "varnholt/escapes/Scripting.h"
#include "varnholt/escapes/events/GameplayEvent.h"
#include "varnholt/escapes/events/InventoryEvent.h"

#include <map>

namespace varnholt {

class InventoryView;

/// The column of held items. An item is an object of the room's items document, which keeps it alive.
class Inventory : public runtime::Sprite {
public:
    Inventory();

    /// Selecting one item while the other is selected turns them into the result. Without `itemB`, selecting `itemA`
    /// is enough.
    void defineCombination(InteractiveSprite& itemA, InteractiveSprite* itemB, InteractiveSprite& resultItem,
                           Action callback = {});
    /// What happens when the item is selected and deselected. A combination comes first.
    void defineTrigger(InteractiveSprite& item, Action activate, Action deactivate = {});

    /// An item from a scene shows once it has had the time to fly in; any other fades in. Adding an item that is held
    /// does nothing.
    void addItem(InteractiveSprite& item, bool fromScene = true);
    void removeItem(InteractiveSprite& item);
    bool hasItem(const InteractiveSprite& item) const { return _items.contains(item); }
    /// From the top slot down.
    const Sprites& items() const { return _items; }

    InteractiveSprite* selectedItem() const { return _selectedItem; }
    /// Takes a held item or null. Giving the selected item again deselects it. Sends no selection message.
    void setSelectedItem(InteractiveSprite* item);

    /// Before the tap changes the selection.
    runtime::Signal<const InventoryEvent&> itemClicked;
    runtime::Signal<const GameplayEvent&> gameplayChange;

private:
    struct Combination {
        InteractiveSprite* itemA;
        InteractiveSprite* itemB;
        InteractiveSprite* resultItem;
        Action callback;

        bool checkCombination(const InteractiveSprite* selecting, const InteractiveSprite* selected) const;
    };
    struct Trigger {
        Action activate;
        Action deactivate;
    };

    void onItemClicked(InteractiveSprite& item);
    void combine(const Combination& combination);
    void placeHolders();
    void updateHighlights();

    InventoryView& _view;
    Sprites _items;
    InteractiveSprite* _selectedItem = nullptr;
    std::vector<Combination> _combinations;
    std::map<const InteractiveSprite*, Trigger> _triggers;
};

} // namespace varnholt
