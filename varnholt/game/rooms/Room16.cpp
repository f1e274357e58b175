#include "varnholt/game/rooms/Room16.h"

#include "documents/engine.h"
#include "documents/rooms/Room16.h"
#include "varnholt/game/GameMain.h"

#include <utility>

namespace varnholt {

Room16::Room16(PackagePtr packageBacking, int seed) : Room(std::move(packageBacking), seed, true) {
    setSoundHandlers({SoundsRoom16(), SoundsCommon()});

    auto& items = createScene<Room16Items>();
    auto& main = createScene<Room16Main>();
    auto& chest = createScene<Room16Chest>();
    auto& chestKeypad = createScene<Room16ChestKeypad>();
    auto& desk = createScene<Room16Desk>();
    auto& drawer = createScene<Room16DeskDrawer>();
    auto& door = createScene<Room16Door>();
    auto& doorKeypad = createScene<Room16DoorKeypad>();
    auto& mirror = createScene<Room16Mirror>();
    auto& poster = createScene<Room16Poster>();
    auto& posterZoom1 = createScene<Room16PosterZoom1>();
    auto& posterZoom2 = createScene<Room16PosterZoom2>();
    auto& posterZoom3 = createScene<Room16PosterZoom3>();

    // The prism and the card each come in two pieces.
    actionCombination(items.prismHalf1, items.prismHalf2, items.prism);
    actionCombination(items.cardNoChip, items.cardPart, items.card);

    actionMove(main.chest, chest);
    actionMove(main.mirror, mirror);
    actionMove(main.door, door);
    actionMove(main.poster, poster);
    actionMove(main.desk, desk);

    // The small mirror throws light under the chest, where the card's chip lies.
    actionFlip(chest.placeMirror, chest.mirror,
               {.predicate = predicateItem(items.mirror), .onComplete = actionToggle({chest.cardPart})});
    actionTake(chest.cardPart, items.cardPart);

    // The chest holds the magnifier and half of the prism.
    const auto openChest = actionToggle({chest.lock, chest.magnifier, chest.prismHalf1, chest.chestOpen});
    actionMove(chest.lock, chestKeypad, {.transparent = true});
    actionTake(chest.magnifier, items.magnifier);
    actionTake(chest.prismHalf1, items.prismHalf1);
    actionCombinationLock(chestKeypad.lockCollection, chestKeypad.lockCollection_sCollection,
                          actionMultiple({openChest, actionPopScene()}));

    // The prism lights three lenses on the desk; in the right order they give up the card.
    actionMove(desk.drawer, drawer);
    actionFlip(desk.placePrism, desk.prismPlaced,
               {.predicate = predicateItem(items.prism), .onComplete = actionToggle(desk.prismPressCollection)});
    actionSequenceLock(desk.prismPressCollection, {0, 0, 1, 2, 1, 0}, actionToggle({desk.prismSolved, desk.cardNoChip}),
                       {.blinks = desk.prismCollection});
    actionTake(desk.cardNoChip, items.cardNoChip);
    actionTake(desk.mirror, items.mirror);

    // The knob travels its track and pulls the drawer open.
    actionFlip(drawer.placeKnob, drawer.knob1,
               {.predicate = predicateItem(items.knob), .onComplete = actionToggle({drawer.knobObject1})});
    actionFlip(drawer.knob1, drawer.knob2, {.onComplete = actionToggle({drawer.knobObject1, drawer.knobObject2})});
    actionFlip(drawer.knob2, drawer.knob3, {.onComplete = actionToggle({drawer.knobObject2, drawer.knobObject3})});
    actionFlip(drawer.knob3, drawer.knob4, {.onComplete = actionToggle({drawer.knobObject3, drawer.knobObject4})});
    actionFlip(drawer.knob4, drawer.drawerOpen, {.onComplete = actionToggle(drawer.buttonCollection)});

    // The flower in the drawer opens the box with the other half of the prism.
    actionSequenceLock(drawer.buttonCollection, {5, 0, 1, 2}, actionToggle({drawer.boxOpen, drawer.prismHalf2}),
                       {.blinks = drawer.markerCollection});
    actionTake(drawer.prismHalf2, items.prismHalf2);

    // The code turns the keypad into a slot, and the card opens the lift.
    const auto showSlot = actionToggle({door.slot, door.keypad, door.keypadUnlocked});
    actionMove(door.keypad, doorKeypad);
    actionFlip(door.slot, door.doorOpen, {.predicate = predicateItem(items.card)});
    actionExit(door.doorOpen);
    actionConsoleInteraction(doorKeypad.buttonCollection, doorKeypad.displayCollection_sCollection,
                             {.failIndicator = &doorKeypad.failIndicator,
                              .successIndicator = &doorKeypad.successIndicator,
                              .onComplete = actionMultiple({showSlot, actionPopScene()})});

    // The swing mirror has the chest's code on its back; the knob and the scarab lie beside it.
    actionFlip(mirror.mirror, mirror.mirrorBack);
    actionFlip(mirror.mirrorBack, mirror.mirror);
    actionTake(mirror.knob, items.knob);
    actionDiamond(GameMain::DIAMOND_15, mirror.diamond);

    // The magnifier reads the poster's clues to the drawer, the prism and the door.
    const auto withMagnifier = predicateItemMultiUse(items.magnifier);
    actionMove(poster.spot1, posterZoom1, {.predicate = withMagnifier});
    actionMove(poster.spot2, posterZoom2, {.predicate = withMagnifier});
    actionMove(poster.spot3, posterZoom3, {.predicate = withMagnifier});

    startRoom(main);
}

} // namespace varnholt
