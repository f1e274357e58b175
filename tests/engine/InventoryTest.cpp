/*
 * Checks the inventory by tapping items and comparing the exact order of messages, the record and
 * the slots. The fixture starts with a rope in the first slot and a hook in the second. The cases
 * cover selecting, combining, zooming, adding and removing, the flight of a taken item, and
 * predicates that use items up.
 */
#include "documents/engine.h"
#include "tests/support/TestRoom.h"

namespace varnholt {
namespace {

class InventoryTest : public support::TestRoom {
protected:
    // The members below are initialised before this body runs, so the messages from handing out
    // both items are cleared here.
    InventoryTest() { messages.clear(); }

    Inventory& inventory = room->inventory();
    InteractiveSprite& rope = heldItem("rope");
    InteractiveSprite& hook = heldItem("hook");
};

TEST_F(InventoryTest, TapsSelectSwapAndDeselectAndAreRecorded) {
    touch(rope);
    touch(hook);
    touch(hook);
    EXPECT_EQ(messages, (Messages{"Inventory.select.rope", "Inventory.swap.rope.hook", "Inventory.deselect.hook"}));
    // After the two leading version bytes, each tap is a 2 followed by the slot: 0 for the rope,
    // then 1 twice for the hook.
    EXPECT_EQ(room->replay(), (Bytes{1, 2, 2, 0, 2, 1, 2, 1}));
}

TEST_F(InventoryTest, TheHighlightMovesUpWithItsItem) {
    // The highlights belong to slots and not to items, so the lit index has to change when an item
    // moves up.
    const auto& highlights = dynamic_cast<InventoryView&>(*inventory.children().at(0)).selectedItemForegroundCollection;
    tap(hook);
    EXPECT_TRUE(highlights[1].enabled());
    inventory.removeItem(rope);
    EXPECT_EQ(hook.parent()->y(), 119);
    EXPECT_TRUE(highlights[0].enabled());
    EXPECT_FALSE(highlights[1].enabled());
}

TEST_F(InventoryTest, ACombinationComesBeforeATrigger) {
    auto& grapple = items->button("grapple");
    // Gives the rope a trigger of its own, which would open the zoom if the combination did not
    // come first.
    room->actionShowZoom(rope, addScene("Zoom"));
    room->actionCombination(rope, hook, grapple, [&] { messages.emplace_back("combined"); });
    tap(hook);
    tap(rope);
    EXPECT_EQ(messages, (Messages{"Inventory.select.hook", "Inventory.remove.rope", "Inventory.remove.hook",
                                  "Inventory.add.grapple", "combined", "Inventory.deselect.hook"}));

    // With two arguments, one tap turns the first item into the second, and nothing stays
    // selected.
    room->actionCombination(grapple, rope);
    tap(grapple);
    EXPECT_EQ(&inventory.items()[0], &rope);
    EXPECT_EQ(inventory.selectedItem(), nullptr);
}

TEST_F(InventoryTest, AZoomTakesItsItemAndGivesItBackAtTheEnd) {
    room->actionShowZoom(rope, addScene("Zoom"));
    tap(rope);
    // The rope has already left the inventory for the zoom, so this tap adds no message.
    tap(rope);
    tap(room->backButton());
    settle();
    EXPECT_EQ(messages,
              (Messages{"SceneStack.push.Zoom", "Inventory.remove.rope", "Inventory.add.rope", "SceneStack.pop.Zoom"}));
    // The rope was first and comes back behind the hook, at the end of the list.
    EXPECT_EQ(inventory.items().indexOf(rope), 1U);
    EXPECT_EQ(rope.alpha(), 1);
}

TEST_F(InventoryTest, AddingTwiceAndRemovingTwiceChangeNothing) {
    inventory.addItem(rope);
    inventory.removeItem(rope);
    // The second removal finds nothing; it writes to the log but sends no message.
    inventory.removeItem(rope);
    EXPECT_EQ(messages, Messages{"Inventory.remove.rope"});
    EXPECT_EQ(inventory.items().size(), 1U);
    EXPECT_TRUE(log.contains("Item doesn't exist."));
}

TEST_F(InventoryTest, ATakenItemFliesToItsSlotAndLeavesNothingBehind) {
    auto& key = ExporterSupport::addSprite(*items, *items, {.name = "key"}, "Skin_BackButton");
    auto& onTable = main->button("key", {400, 300});
    room->actionTake(onTable, key);
    // Counted before the flight, so that a flying sprite left behind would show in the final
    // count.
    const auto roomParts = room->children().size();

    touch(onTable);
    EXPECT_EQ(messages, (Messages{"Main.key.used.emptyHanded", "Main.key.hide", "Inventory.add.key"}));
    // The flight starts at the middle of the 50 by 50 object at (400, 300). Its pointer is kept,
    // as its last position is read after it has left the room.
    const auto flight = room->children().back();
    EXPECT_EQ(flight->position(), (runtime::Point{425, 325}));
    // The real item stays transparent in its slot during the flight, so it is not seen twice.
    EXPECT_EQ(key.alpha(), 0);

    settle();
    EXPECT_EQ(flight->position(), key.localToGlobal({}));
    EXPECT_EQ(key.alpha(), 1);
    EXPECT_EQ(key.children().size(), 1U);
    EXPECT_EQ(room->children().size(), roomParts);
}

TEST_F(InventoryTest, APredicateUsesUpItsItemOnlyWhenItIsAskedAndHolds) {
    const auto& flag = room->createStateBoolean(false);
    tap(hook);
    EXPECT_FALSE(room->predicateItem(rope)());
    // The flag is false, so the item predicate after it is not asked and the selected hook is not
    // used up.
    EXPECT_FALSE(Room::predicateAnd({Room::predicateEnabled(flag), room->predicateItem(hook)})());
    EXPECT_TRUE(room->predicateItemMultiUse(hook)());
    EXPECT_FALSE(room->predicateNoneOfItems({rope, hook})());
    EXPECT_EQ(inventory.items().size(), 2U);

    // The hook is the selected item, so it is the one used up; the rope was merely held and stays.
    EXPECT_TRUE(room->predicateAnyOfItems({rope, hook})());
    EXPECT_TRUE(room->predicateNotInInventory(hook)());
    EXPECT_TRUE(room->predicateInInventory(rope)());
}

} // namespace
} // namespace varnholt
