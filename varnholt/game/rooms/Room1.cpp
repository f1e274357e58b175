#include "varnholt/game/rooms/Room1.h"

#include "documents/engine.h"
#include "documents/rooms/Room1.h"
#include "varnholt/game/GameMain.h"
#include "varnholt/util/Utility.h"

#include <memory>
#include <string>
#include <utility>

namespace varnholt {
namespace {

/// Runs the action the first time only.
Action actionOnce(Action actionToExecute) {
    return [action = std::move(actionToExecute)]() mutable { Utility::execute(std::exchange(action, {})); };
}

/// Runs onComplete every n-th time. Copies share their count.
Action actionInterval(int n, Action onComplete) {
    return [n, count = std::make_shared<int>(0), onComplete = std::move(onComplete)] {
        if (++*count % n == 0) {
            Utility::execute(onComplete);
        }
    };
}

} // namespace

Room1::Room1(PackagePtr packageBacking, int seed) : Room(std::move(packageBacking), seed, true) {
    setSoundHandlers({SoundsRoom1(), SoundsCommon()});

    auto& items = createScene<Room1Items>();
    auto& main = createScene<Room1Main>();
    auto& door = createScene<Room1Door>();
    auto& wall = createScene<Room1Wall>();
    auto& machine = createScene<Room1Machine>();
    auto& desk = createScene<Room1Desk>();

    // Each step of the lesson opens only when the guide has explained it.
    auto& stateVisitElevator = createStateBoolean(false);
    auto& stateVisitToolbox = createStateBoolean(false);
    auto& stateVisitMachine = createStateBoolean(false);
    auto& stateVisitDesk = createStateBoolean(false);
    auto& statePuzzleInteractive = createStateBoolean(false);

    auto& markerElevator = createHintMarker(main.door);
    auto& markerToolbox = createHintMarker(main.wall);
    auto& markerMarkerPliers1 = createHintMarker(wall.pliers1);
    auto& markerMarkerPliers2 = createHintMarker(wall.pliers2);
    auto& markerExit = createHintMarker(door.openDoor);

    // What the guide says. The last line of `say` stays up as a reminder; that of `sayAndWait` wants a tap.
    const auto say = [this](const std::string& key, Action then = {}) {
        return actionActorDeliverLines(key, {.tapToContinue = false, .onComplete = std::move(then)});
    };
    const auto sayAndWait = [this](const std::string& key, Action then) {
        return actionActorDeliverLines(key, {.onComplete = std::move(then)});
    };
    const auto backOn = actionBackButtonState(true);
    const auto backOff = actionBackButtonState(false);

    const auto qzIntro = say("qzIntro", actionToggle({stateVisitElevator, markerElevator}));
    const auto qzElevator = sayAndWait(
        "qzElevator", actionMultiple({actionToggle({markerToolbox, stateVisitToolbox}), say("qzFindTools"), backOn}));
    const auto qzWiresFixed =
        sayAndWait("qzWiresFixed", actionMultiple({backOn, say("qzMakeKeycard", actionToggle({stateVisitMachine}))}));
    const auto qzNoCode = say("qzNoCode", actionMultiple({actionToggle({stateVisitDesk}), backOn}));
    const auto qzCodeFound = say("qzCodeFound", actionToggle({statePuzzleInteractive}));
    const auto qzGoodbye = sayAndWait("qzGoodbye", say("qzEnd", actionToggle({markerExit})));

    // The two halves make a pair of pliers.
    actionCombination(items.pliers1, items.pliers2, items.pliers, say("qzFixed"));

    // The guide speaks on the first visit to each close-up.
    actionMove(main.door, door,
               {.predicate = predicateEnabled(stateVisitElevator),
                .onComplete = actionOnce(actionMultiple({actionDisable({markerElevator}), qzElevator}))});
    actionMove(main.wall, wall,
               {.predicate = predicateEnabled(stateVisitToolbox),
                .onComplete = actionOnce(actionMultiple({actionDisable({markerToolbox}), say("qzOpenTools")}))});
    // The back button goes first: a speech of one line ends at once, and it is its end that brings the button back.
    actionMove(main.machine, machine,
               {.predicate = predicateEnabled(stateVisitMachine),
                .onComplete = actionOnce(actionMultiple({backOff, qzNoCode}))});
    actionMove(main.desk, desk, {.predicate = predicateEnabled(stateVisitDesk), .onComplete = actionOnce(qzCodeFound)});

    // The pliers mend the wires, which wakes the card reader; the card opens the lift.
    actionFlip(door.cutWires, door.wiresFixed,
               {.predicate = predicateItem(items.pliers),
                .onComplete = actionMultiple({actionToggle({door.slot}), qzWiresFixed, backOff})});
    actionFlip(door.slot, door.openDoor,
               {.predicate = predicateItem(items.card), .onComplete = actionMultiple({qzGoodbye, backOff})});
    actionExit(door.openDoor, {.predicate = predicateEnabled(markerExit)});

    // The key opens the cabinet, which holds the halves of the pliers and the scarab.
    const auto showContents =
        actionToggle({wall.pliers1, wall.pliers2, wall.diamond, markerMarkerPliers1, markerMarkerPliers2});
    const auto interval = actionInterval(2, say("qzCombine"));
    actionTake(wall.key, items.key);
    actionFlip(
        wall.openCabinet, wall.cabinetOpen,
        {.predicate = predicateItem(items.key), .onComplete = actionMultiple({showContents, say("qzToolsOpened")})});
    actionTake(wall.pliers1, items.pliers1,
               {.onComplete = actionMultiple({actionDisable({markerMarkerPliers1}), interval})});
    actionTake(wall.pliers2, items.pliers2,
               {.onComplete = actionMultiple({actionDisable({markerMarkerPliers2}), interval})});
    actionDiamond(GameMain::DIAMOND_1, wall.diamond);

    // The code from the desk makes the machine give a card.
    actionCombinationLock(machine.lockCollection, machine.lockCollection_sCollection,
                          actionMultiple({actionToggle({machine.open, machine.card}), say("qzWorked")}),
                          {.predicate = predicateEnabled(statePuzzleInteractive)});
    actionTake(machine.card, items.card, {.onComplete = say("qzOpenElevator")});

    startRoom(main);
    qzIntro();
    backOff();
}

} // namespace varnholt
