#include "varnholt/game/rooms/Room15.h"

#include "documents/engine.h"
#include "documents/rooms/Room15.h"
#include "varnholt/game/GameMain.h"

#include <utility>

namespace varnholt {

Room15::Room15(PackagePtr packageBacking, int seed) : Room(std::move(packageBacking), seed, true) {
    setSoundHandlers({SoundsRoom15(), SoundsCommon()});

    auto& items = createScene<Room15Items>();
    auto& main = createScene<Room15Main>();
    auto& desk = createScene<Room15Desk>();
    auto& door = createScene<Room15Door>();
    auto& drain = createScene<Room15Drain>();
    auto& mouldZoom = createScene<Room15FingerMouldZoom>();
    auto& fingerprintZoom = createScene<Room15FingerprintZoom>();
    auto& fridge = createScene<Room15Fridge>();
    auto& shelf = createScene<Room15Shelf>();
    auto& shelfCombination = createScene<Room15ShelfCombination>();
    auto& vent = createScene<Room15Vent>();

    // A jar, a pear for bait and a paper funnel make a fly trap.
    actionCombination(items.jar, items.pear, items.jarPear);
    actionCombination(items.jarPear, items.paper, items.jarPearPaper);
    actionShowZoom(items.mould, mouldZoom);
    actionShowZoom(items.fingerprint, fingerprintZoom);

    actionMove(main.desk, desk);
    actionMove(main.door, door);
    actionMove(main.fridge, fridge);
    actionMove(main.shelf, shelf);
    actionMove(main.vent, vent);
    actionMove(main.drain, drain);
    actionExit(main.openDoor);

    // The plant gives up its key for a fly.
    actionFlip(desk.placeFly, desk.plantClosed,
               {.predicate = predicateItem(items.fly), .onComplete = actionToggle({desk.key})});
    actionTake(desk.key, items.key);
    actionTake(desk.paper, items.paper);

    // Dust shows the print and foil lifts it. Its carved copy fools the scanner, which shows the keys to press.
    actionFlip(door.fingerprintMark, door.fingerprint, {.predicate = predicateItem(items.dust)});
    actionTake(door.fingerprint, items.fingerprint,
               {.predicate = predicateItem(items.foil), .onComplete = actionToggle({door.scan})});
    actionFlip(door.scan, door.sequence,
               {.predicate = predicateItem(items.mouldCorrect), .onComplete = actionToggle(door.buttonCollection)});
    actionSequenceLock(door.buttonCollection, {5, 4, 7, 8, 6},
                       actionMultiple({actionPopScene(), actionToggle({main.door, main.openDoor})}),
                       {.blinks = door.blinkCollection});

    // The trap catches a fly at the drain.
    actionFlip(drain.catchFly, drain.fly, {.predicate = predicateItem(items.jarPearPaper)});
    actionTake(drain.fly, items.fly);
    actionTake(drain.mould, items.mould);

    // The scraper carves the print into the mould. Closing the close-up hands the mould back, so that comes first.
    const auto finishCarving = actionMultiple({actionPopScene(), actionRemoveItem(items.mould),
                                               actionRemoveItem(items.scraper), actionAddItem(items.mouldCorrect)});
    actionCombinationLock(mouldZoom.lockCollection, mouldZoom.lockCollection_sCollection, finishCarving,
                          {.name = "CombinationPrint", .predicate = predicateItemMultiUse(items.scraper)});

    // The fridge's two doors open in either order.
    const auto showBothOpen = actionEnable(
        {fridge.openedAll}, predicateMultiple({fridge.freezerOpened, fridge.fridgeOpened}, predicateEnabled));
    actionFlip(fridge.openFreezer, fridge.freezerOpened,
               {.onComplete = actionMultiple({actionToggle({fridge.ice}), showBothOpen})});
    actionFlip(fridge.openFridge, fridge.fridgeOpened,
               {.onComplete = actionMultiple({actionToggle({fridge.pear, fridge.jar}), showBothOpen})});
    actionTake(fridge.pear, items.pear);
    actionTake(fridge.jar, items.jar);
    actionTake(fridge.ice, items.ice);

    // The key opens the cupboard with the dust; the count of the insects opens the box with the foil.
    actionFlip(shelf.lock, shelf.unlocked,
               {.predicate = predicateItem(items.key), .onComplete = actionToggle({shelf.dust})});
    actionMove(shelf.combination, shelfCombination, {.transparent = true});
    actionTake(shelf.foil, items.foil);
    actionTake(shelf.dust, items.dust);
    actionDiamond(GameMain::DIAMOND_14, shelf.diamond);
    const auto openBox = actionToggle({shelf.combination, shelf.boxOpen, shelf.foil});
    actionCombinationLock(shelfCombination.lockCollection, shelfCombination.lockCollection_sCollection,
                          actionMultiple({actionPopScene(), openBox}));

    // Cooled with ice, the fan swings away from the scraper.
    actionFlip(vent.bladesHot, vent.openVent,
               {.predicate = predicateItem(items.ice), .onComplete = actionToggle({vent.smoke})});
    actionFlip(vent.openVent, vent.ventOpen, {.onComplete = actionToggle({vent.scraper})});
    actionTake(vent.scraper, items.scraper);

    startRoom(main);
}

} // namespace varnholt
