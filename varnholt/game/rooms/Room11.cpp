#include "varnholt/game/rooms/Room11.h"

#include "documents/engine.h"
#include "documents/rooms/Room11.h"
#include "varnholt/game/GameMain.h"

#include <utility>

namespace varnholt {

Room11::Room11(PackagePtr packageBacking, int seed) : Room(std::move(packageBacking), seed, true) {
    setSoundHandlers({SoundsRoom11(), SoundsCommon()});

    auto& items = createScene<Room11Items>();
    auto& main = createScene<Room11Main>();
    auto& chest = createScene<Room11Chest>();
    auto& chestCode = createScene<Room11ChestCode>();
    auto& distanceMap = createScene<Room11DistanceMap>();
    auto& door = createScene<Room11Door>();
    auto& globe = createScene<Room11Globe>();
    auto& regionMap = createScene<Room11RegionMap>();
    auto& scope = createScene<Room11ScopeZoom>();
    auto& window = createScene<Room11Window>();

    // The pin gives the strap something to hold on by.
    actionCombination(items.pin, items.strap, items.pinAndStrap);

    actionMove(main.doors, door);
    actionMove(main.window, window);
    actionMove(main.distanceMap, distanceMap);
    actionMove(main.regionMap, regionMap);
    actionMove(main.chest, chest);
    actionMove(main.globe, globe);
    actionExit(main.doorOpen);

    // The constellation seen through the telescope opens the chest, which holds the gunpowder.
    const auto openChest = actionToggle({chest.openChest, chest.gunpowder, chest.closedChest});
    actionTake(chest.strap, items.strap);
    actionTake(chest.gunpowder, items.gunpowder);
    actionTake(chest.rag, items.rag);
    actionMove(chest.closedChest, chestCode, {.transparent = true});
    actionDiamond(GameMain::DIAMOND_11, chest.diamond);
    actionSequenceLock(chestCode.buttonCollection, {0, 9, 12, 15, 11}, actionMultiple({openChest, actionPopScene()}),
                       {.blinks = chestCode.blinkCollection});

    // The divider steps off a course on the chart: the door's code.
    actionTake(distanceMap.pin, items.pin);
    actionFlip(distanceMap.draw, distanceMap.marks, {.predicate = predicateItem(items.divider)});

    // The keypad works once its missing button is back.
    const auto openDoor = actionToggle({main.doors, main.doorOpen});
    actionFlip(door.placeButton, door.buttonPlaced,
               {.predicate = predicateItem(items.keypadButton), .onComplete = actionToggle(door.buttonCollection)});
    actionConsoleInteraction(door.buttonCollection, door.displayCollection_sCollection,
                             {.failIndicator = &door.failIndicator,
                              .successIndicator = &door.successIndicator,
                              .onComplete = actionMultiple({actionPopScene(), openDoor})});

    // The handle winds the globe open.
    actionFlip(globe.hole, globe.handle, {.predicate = predicateItem(items.handle)});
    actionFlip(globe.handle, globe.open, {.onComplete = actionToggle({globe.divider, globe.telescope})});
    actionTake(globe.telescope, items.telescope);
    actionTake(globe.divider, items.divider);

    // Powder and a match blow the button out of the volcano.
    actionFlip(regionMap.placePowder, regionMap.powderPlaced, {.predicate = predicateItem(items.gunpowder)});
    actionFlip(regionMap.powderPlaced, regionMap.blownUp,
               {.predicate = predicateItem(items.matches), .onComplete = actionToggle({regionMap.keypadButton})});
    actionTake(regionMap.keypadButton, items.keypadButton);

    // The lens takes three wipes, and the last uses up the rag.
    actionFlip(scope.dirt1, {.predicate = predicateItemMultiUse(items.rag)});
    actionFlip(scope.dirt2,
               {.predicate = predicateAnd({predicateDisabled(scope.dirt1), predicateItemMultiUse(items.rag)})});
    actionFlip(scope.dirt3, scope.stars,
               {.predicate = predicateAnd({predicateDisabled(scope.dirt2), predicateItem(items.rag)})});

    // The pinned strap raises the blind, which hides the matches and the sky.
    actionMove(window.openWindow, scope, {.predicate = predicateItemMultiUse(items.telescope)});
    actionFlip(window.fixStrap, window.strapFixed, {.predicate = predicateItem(items.pinAndStrap)});
    actionFlip(window.strapFixed, window.openWindow, {.onComplete = actionToggle({window.matches})});
    actionTake(window.handle, items.handle);
    actionTake(window.matches, items.matches);

    startRoom(main);
}

} // namespace varnholt
