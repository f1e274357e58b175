/*
 * Wires up one room's puzzle in its constructor by linking sprites, items and scenes to actions,
 * with progress held in which sprites are enabled and which items are carried. The cable leads to
 * the monitor's pattern, the pattern to the storage door and one weight, while the drawer gives
 * the other weight at any time. Both weights together yield the key, and the key the exit.
 */
#include "varnholt/game/rooms/Room2.h"

#include "documents/engine.h"
#include "documents/rooms/Room2.h"
#include "varnholt/game/GameMain.h"

#include <utility>

namespace varnholt {

Room2::Room2(PackagePtr packageBacking, int seed) : Room(std::move(packageBacking), seed, true) {
    setSoundHandlers({SoundsRoom2(), SoundsCommon()});

    auto& items = createScene<Room2Items>();
    auto& main = createScene<Room2Main>();
    auto& counter = createScene<Room2Counter>();
    auto& door = createScene<Room2Door>();
    auto& monitor = createScene<Room2Monitor>();
    auto& panel = createScene<Room2Panel>();
    auto& keyPlacement = createScene<Room2KeyPlacement>();
    auto& shelves = createScene<Room2Shelves>();

    // The cable hangs behind the drinks machine.
    actionUse(main.machine, actionToggle({main.machine, main.machineMoved, main.cable}));
    actionTake(main.cable, items.cable, {.predicate = predicateEnabled(main.machineMoved)});

    actionMove(main.shelves, shelves);
    actionMove(main.counter, counter);
    actionMove(main.storage, door);
    actionMove(main.keyPlacement, keyPlacement);

    // The key opens the lift.
    actionExit(main.lift);
    // The exit has no predicate of its own, so this toggle is what brings the lift into play. It
    // also retires the spot that leads to the close-up.
    actionUse(keyPlacement.keyUse, actionMultiple({actionPopScene(), actionToggle({main.lift, main.keyPlacement})}),
              {.predicate = predicateItem(items.key)});

    // Both weights, in either order, break the shelves and free the key.
    const auto breakIfLoaded = actionToggle(
        {shelves.weightPlacement, shelves.shelvesBroken, shelves.firstWeightPut, shelves.secondWeightPut, shelves.key},
        predicateMultiple({shelves.firstWeightPut, shelves.secondWeightPut}, predicateEnabled));
    // The weight's own toggle must run before the check, or the second weight would not yet count.
    // After one weight the predicate fails and the placement stays for the other; after two, the
    // same toggle clears both weights away.
    actionUse(shelves.weightPlacement, actionMultiple({actionToggle({shelves.firstWeightPut}), breakIfLoaded}),
              {.predicate = predicateItem(items.firstWeight)});
    actionUse(shelves.weightPlacement, actionMultiple({actionToggle({shelves.secondWeightPut}), breakIfLoaded}),
              {.predicate = predicateItem(items.secondWeight)});
    actionTake(shelves.key, items.key, {.predicate = predicateEnabled(shelves.shelvesBroken)});
    actionDiamond(GameMain::DIAMOND_2, shelves.diamond);

    // The cable wakes the monitor, which shows the panel's pattern. One weight lies in the drawer.
    actionUse(counter.powerCablePlacement, actionToggle({counter.monitorOn, counter.powerCable, counter.monitor}),
              {.predicate = predicateItem(items.cable)});
    actionMove(counter.monitor, monitor);
    // The closed drawer toggles itself too, since a second use would flip the weight back out of
    // sight.
    actionUse(counter.closedDrawer, actionToggle({counter.closedDrawer, counter.openDrawer, counter.firstWeight}));
    actionTake(counter.firstWeight, items.firstWeight);

    // The panel opens the storage door, behind which stands the other weight.
    actionMove(door.panel, panel);
    actionTake(door.secondWeight, items.secondWeight);
    // Toggling the panel along with the door keeps a solved lock from being reopened and undoing
    // this.
    const auto openStorage = actionToggle({door.doorOpen, door.panel, door.secondWeight});
    actionCombinationLock(panel.sCollection, panel.sCollection_sCollection,
                          actionMultiple({openStorage, actionPopScene()}));

    startRoom(main);
}

} // namespace varnholt
