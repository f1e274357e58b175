#include "varnholt/game/rooms/Room10.h"

#include "documents/engine.h"
#include "documents/rooms/Room10.h"
#include "varnholt/game/GameMain.h"

#include <utility>

namespace varnholt {

Room10::Room10(PackagePtr packageBacking, int seed) : Room(std::move(packageBacking), seed, true) {
    setSoundHandlers({SoundsRoom10(), SoundsCommon()});

    auto& items = createScene<Room10Items>();
    auto& main = createScene<Room10Main>();
    auto& box = createScene<Room10Box>();
    auto& desk = createScene<Room10Desk>();
    auto& deskPuzzle = createScene<Room10DeskPuzzle>();
    auto& door = createScene<Room10Door>();
    auto& safe = createScene<Room10Safe>();
    auto& shelf = createScene<Room10Shelf>();
    auto& machine = createScene<Room10VendingMachine>();
    auto& keypad = createScene<Room10VendingMachineCode>();

    // The lighter lights the blowtorch, the stone goes into the ring, and the box opens in the hand.
    actionCombination(items.blowTorch, items.lighter, items.blowTorchLit);
    actionCombination(items.ring, items.diamond, items.ringDiamond);
    actionShowZoom(items.box, box);

    actionMove(main.desk, desk);
    actionMove(main.vendingMachine, machine);
    actionMove(main.door, door);
    actionMove(main.shelf, shelf);
    actionMove(main.safe, safe);

    // The coin undoes the screws of the box, which holds the stone for the ring.
    for (InteractiveSprite& screw : box.screwCollection) {
        actionFlip(screw, {.predicate = predicateItemMultiUse(items.coin)});
    }
    actionFlip(box.cover, box.open,
               {.predicate = predicateMultiple(box.screwCollection, predicateDisabled),
                .onComplete = actionMultiple({actionToggle({box.diamondPickup}), actionRemoveItem(items.coin)})});
    actionTake(box.diamondPickup, items.diamond);

    // The moons, hung in order, bare the till's drawer; its key gives the cash.
    const auto bareDrawer = actionMultiple({actionPopScene(), actionToggle({desk.puzzleSolved, desk.deskPuzzle})});
    actionTake(desk.lighter, items.lighter);
    actionMove(desk.deskPuzzle, deskPuzzle);
    actionFlip(desk.puzzleSolved, desk.puzzleOpened,
               {.predicate = predicateItem(items.registerKey), .onComplete = actionToggle({desk.cash})});
    actionTake(desk.cash, items.cash);
    actionSwapInteraction(deskPuzzle.chainCollection, deskPuzzle.marker, {.onComplete = bareDrawer});

    // The lift, with the blowtorch beside it.
    actionFlip(door.keySlot, door.doorOpen, {.predicate = predicateItem(items.elevatorKey)});
    actionTake(door.blowTorch, items.blowTorch);
    actionExit(door.doorOpen);

    // The lit blowtorch cuts the beams off the safe, which holds the box.
    for (InteractiveSprite& beam : safe.beamCollection) {
        actionFlip(beam, {.predicate = predicateItemMultiUse(items.blowTorchLit)});
    }
    actionFlip(safe.openSafe, safe.opened,
               {.predicate = predicateMultiple(safe.beamCollection, predicateDisabled),
                .onComplete = actionMultiple({actionRemoveItem(items.blowTorchLit), actionToggle({safe.box})})});
    actionTake(safe.box, items.box);

    // The gloves hide the till's key.
    actionFlip(shelf.thing, shelf.thingMoved, {.onComplete = actionToggle({shelf.registerKey})});
    actionTake(shelf.registerKey, items.registerKey);
    actionDiamond(GameMain::DIAMOND_10, shelf.diamond);

    // The diamond ring cuts the lift's key out of its case.
    actionFlip(machine.glassContainer, machine.hole,
               {.predicate = predicateItem(items.ringDiamond), .onComplete = actionToggle({machine.elevatorKey})});
    actionTake(machine.elevatorKey, items.elevatorKey);

    // The cash and the number of its slot buy the ring, with a coin in change.
    const auto sellRing =
        actionMultiple({actionPopScene(), actionToggle({machine.code, machine.ringIn, machine.ringOut, machine.coin})});
    actionMove(machine.code, keypad);
    actionTake(machine.coin, items.coin);
    actionTake(machine.ringOut, items.ring);
    actionFlip(keypad.placeMoney, keypad.moneyInserted, {.predicate = predicateItem(items.cash)});
    actionConsoleInteraction(keypad.buttonCollection, keypad.displayCollection_sCollection,
                             {.failIndicator = &keypad.failIndicator,
                              .successIndicator = &keypad.successIndicator,
                              .predicate = predicateEnabled(keypad.moneyInserted),
                              .onComplete = sellRing});

    startRoom(main);
}

} // namespace varnholt
