#include "varnholt/game/rooms/Room17.h"

#include "documents/engine.h"
#include "documents/rooms/Room17.h"
#include "varnholt/game/GameMain.h"

#include <cstddef>
#include <utility>

namespace varnholt {

Room17::Room17(PackagePtr packageBacking, int seed) : Room(std::move(packageBacking), seed, true) {
    setSoundHandlers({SoundsRoom17(), SoundsCommon()});

    auto& items = createScene<Room17Items>();
    auto& main = createScene<Room17Main>();
    auto& cleanCode = createScene<Room17CleanCode>();
    auto& desk = createScene<Room17Desk>();
    auto& door = createScene<Room17Door>();
    auto& keypad = createScene<Room17DoorKeypad>();
    auto& cabinet = createScene<Room17MedicalCabinet>();
    auto& controls = createScene<Room17MicrowaveControls>();
    auto& monitor = createScene<Room17Monitor>();
    auto& safe = createScene<Room17Safe>();
    auto& taser = createScene<Room17Taser>();
    auto& underDesk = createScene<Room17UnderDesk>();
    auto& keyboard = createScene<Room17KeyboardZoom>();

    // The taser and the washed shirt are looked at in the hand.
    actionShowZoom(items.taser, taser);
    actionShowZoom(items.cleanShirt, cleanCode);

    actionMove(main.medicalCabinet, cabinet);
    actionMove(main.desk, desk);
    actionMove(main.door, door);
    actionMove(main.underDesk, underDesk);
    actionMove(main.safe, safe);
    actionMove(desk.keyboardZoom, keyboard, {.transparent = true});
    actionMove(desk.monitor, monitor);

    // The remote lights one screen at a time; two of them give the microwave's setting.
    const auto screensOff = actionDisable(desk.tvOnCollection);
    for (std::size_t i = 0; i < desk.tvCollection.size(); ++i) {
        actionUse(desk.tvCollection[i], actionMultiple({screensOff, actionToggle({desk.tvOnCollection[i]})}),
                  {.predicate = predicateItemMultiUse(items.remote)});
    }
    actionTake(desk.cord, items.cord);

    // Smoke raises the bars.
    actionMove(door.keypad, keypad);
    actionFlip(door.smokeDetector, door.barsUp,
               {.predicate = predicateItem(items.paperBurning), .onComplete = actionToggle({door.barsDown})});
    actionExit(door.doorOpen, {.predicate = predicateEnabled(door.barsUp)});

    // The key uncovers the keypad and its batteries; the code opens the lift.
    actionFlip(keypad.cover, {.predicate = predicateItem(items.key),
                              .onComplete = actionToggle(Flippables{keypad.batteries} + keypad.buttonCollection)});
    actionTake(keypad.batteries, items.batteries);
    actionConsoleInteraction(keypad.buttonCollection, keypad.displayCollection_sCollection,
                             {.failIndicator = &keypad.failIndicator,
                              .successIndicator = &keypad.successIndicator,
                              .onComplete = actionMultiple({actionPopScene(), actionToggle({door.doorOpen})})});

    // The first-aid cabinet holds the knife. Washing the shirt brings out the lift's code.
    actionFlip(cabinet.openFirstAid, cabinet.cabinetOpen, {.onComplete = actionToggle({cabinet.knife})});
    actionTake(cabinet.knife, items.knife);
    actionTake(cabinet.remote, items.remote);
    actionFlip(cabinet.sink,
               {.predicate = predicateItem(items.dirtyShirt), .onComplete = actionAddItem(items.cleanShirt)});
    actionDiamond(GameMain::DIAMOND_17, cabinet.diamond);

    // The right setting pops the corn, and the key with it. The shapes from the keyboard open the safe.
    const auto popCorn = actionToggle({safe.microwavePopped, safe.microwavePopcorn, safe.key});
    const auto openSafe = actionToggle({desk.monitor, safe.safeOpen, safe.taser});
    actionCombinationLock(controls.lockCollection, controls.lockCollection_sCollection,
                          actionMultiple({actionPopScene(), popCorn}));
    actionCombinationLock(monitor.lockCollection, monitor.lockCollection_mCollection,
                          actionMultiple({actionPopScene(), actionPopScene(), openSafe}),
                          {.name = "CombinationMonitor"});

    // The microwave needs its cord and the popcorn before it can be set.
    actionTake(safe.key, items.key);
    actionFlip(safe.placeCord, safe.microwaveOpen, {.predicate = predicateItem(items.cord)});
    actionFlip(safe.microwaveOpen, safe.microwavePopcorn, {.predicate = predicateItem(items.popcorn)});
    actionMove(safe.microwavePopcorn, controls);
    actionTake(safe.taser, items.taser);

    // With batteries and both triggers down, in any order, the taser sparks and can light the paper.
    const auto isLive =
        predicateMultiple({taser.triggerPressed1, taser.triggerPressed2, taser.batteryPlaced}, predicateEnabled);
    const auto sparkIfLive = actionToggle({taser.electricity}, isLive);
    actionFlip(taser.compartment, taser.batteryOpen);
    actionFlip(taser.batteryOpen, taser.batteryPlaced,
               {.predicate = predicateItem(items.batteries), .onComplete = sparkIfLive});
    actionFlip(taser.trigger1, taser.triggerPressed1, {.onComplete = sparkIfLive});
    actionFlip(taser.trigger2, taser.triggerPressed2, {.onComplete = sparkIfLive});
    // Closing the zoom hands the taser back, so it is taken away after that.
    actionUse(taser.electricity,
              actionMultiple({actionPopScene(), actionAddItem(items.paperBurning), actionRemoveItem(items.taser)}),
              {.predicate = predicateItem(items.paper)});

    // The knife opens the box of popcorn.
    actionFlip(underDesk.cutHere, underDesk.boxOpen,
               {.predicate = predicateItem(items.knife), .onComplete = actionToggle({underDesk.popcorn})});
    actionTake(underDesk.paper, items.paper);
    actionTake(underDesk.dirtyShirt, items.dirtyShirt);
    actionTake(underDesk.popcorn, items.popcorn);
    actionDiamond(GameMain::DIAMOND_16, underDesk.diamond);

    startRoom(main);
}

} // namespace varnholt
