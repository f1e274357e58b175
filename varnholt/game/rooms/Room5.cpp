#include "varnholt/game/rooms/Room5.h"

#include "documents/engine.h"
#include "documents/rooms/Room5.h"
#include "varnholt/game/GameMain.h"

#include <utility>

namespace varnholt {

Room5::Room5(PackagePtr packageBacking, int seed) : Room(std::move(packageBacking), seed, true) {
    setSoundHandlers({SoundsRoom5(), SoundsCommon()});

    auto& items = createScene<Room5Items>();
    auto& main = createScene<Room5Main>();
    auto& assembly = createScene<Room5AssemblyPuzzle>();
    auto& fossils = createScene<Room5Fossils>();
    auto& hanger = createScene<Room5Hanger>();
    auto& numberPad = createScene<Room5NumberPad>();
    auto& table = createScene<Room5Table>();
    auto& trunk = createScene<Room5Trunk>();

    actionMove(main.fossils, fossils);
    actionMove(main.table, table);
    actionMove(main.hangerstand, hanger);
    actionMove(main.trunk, trunk);
    actionExit(main.elevatorOpen);

    // The hall stand holds the screwdriver, the paper and the scarab.
    actionFlip(hanger.closedDrawer, hanger.openDrawer, {.onComplete = actionToggle({hanger.screwdriver})});
    actionTake(hanger.screwdriver, items.screwdriver);
    actionTake(hanger.paper, items.paper);
    actionDiamond(GameMain::DIAMOND_4, hanger.diamond);

    // The broken fossil lies beside the trunk, the battery in it.
    actionTake(trunk.fossilChunks, items.fossilChunks);
    actionFlip(trunk.trunk, trunk.trunkopened, {.onComplete = actionToggle({trunk.battery})});
    actionTake(trunk.battery, items.battery);

    // The glue behind the panel mends the fossil. Back on display, it shows the skeleton to assemble.
    actionFlip(fossils.panel, fossils.panelOpen,
               {.predicate = predicateItem(items.screwdriver), .onComplete = actionToggle({fossils.glue})});
    actionTake(fossils.glue, items.glue);
    actionCombination(items.glue, items.fossilChunks, items.fossilFixed);
    actionFlip(fossils.fossils, fossils.fossilFixed, {.predicate = predicateItem(items.fossilFixed)});

    // The right skeleton frees the keycard from under the glass.
    actionMove(table.puzzle, assembly, {.transparent = true});
    actionCombinationLock(assembly.lockCollection, assembly.lockCollection_sCollection,
                          actionMultiple({actionToggle({table.keycard, table.glass, table.puzzle}), actionPopScene()}));
    actionTake(table.keycard, items.keycard);

    // The paper shows the code once it lies under the lit lamp, whichever comes first.
    const auto revealCode =
        actionToggle({table.paper, table.paperUv}, predicateMultiple({table.paper, table.uvlightOn}, predicateEnabled));
    actionFlip(table.uvlamp, table.uvlightOn, {.predicate = predicateItem(items.battery), .onComplete = revealCode});
    actionFlip(table.paperPlace, table.paper, {.predicate = predicateItem(items.paper), .onComplete = revealCode});

    // The keycard wakes the keypad, and the code opens the lift.
    actionMove(hanger.keypad, numberPad);
    actionFlip(numberPad.placeKeycard, numberPad.keycard, {.predicate = predicateItem(items.keycard)});
    actionConsoleInteraction(numberPad.buttonCollection, numberPad.displayCollection_sCollection,
                             {.failIndicator = &numberPad.failIndicator,
                              .successIndicator = &numberPad.successIndicator,
                              .predicate = predicateEnabled(numberPad.keycard),
                              .onComplete = actionMultiple({actionPopScene(), actionToggle({main.elevatorOpen})})});

    startRoom(main);
}

} // namespace varnholt
