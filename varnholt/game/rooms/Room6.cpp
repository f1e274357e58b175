#include "varnholt/game/rooms/Room6.h"

#include "documents/engine.h"
#include "documents/rooms/Room6.h"
#include "varnholt/game/GameMain.h"

#include <utility>

namespace varnholt {

Room6::Room6(PackagePtr packageBacking, int seed) : Room(std::move(packageBacking), seed, true) {
    setSoundHandlers({SoundsRoom6(), SoundsCommon()});

    auto& items = createScene<Room6Items>();
    auto& main = createScene<Room6Main>();
    auto& wall = createScene<Room6Wall>();
    auto& lockers = createScene<Room6Lockers>();
    auto& forklift = createScene<Room6Forklift>();
    auto& panel = createScene<Room6Panel>();
    auto& seat = createScene<Room6DriverSeat>();

    actionMove(main.wall, wall);
    actionMove(main.lockers, lockers);
    actionMove(main.forklift, forklift);

    // The forklift carries the tools; the screwdriver takes the bars off its cab.
    actionTake(forklift.hammer, items.hammer);
    actionTake(forklift.screwdriver, items.screwdriver);
    actionUse(forklift.forkliftBars, actionToggle({forklift.forkliftBars, forklift.forklift}),
              {.predicate = predicateItem(items.screwdriver)});
    actionMove(forklift.forklift, seat, {.predicate = predicateDisabled(forklift.forkliftBars)});

    // The hammer breaks open a locker, which holds the key and the code of the wrecking ball's panel.
    actionUse(lockers.closedLocker2,
              actionToggle({lockers.closedLocker2, lockers.wreckingBallPanelKey, lockers.openLocker2}),
              {.predicate = predicateItem(items.hammer)});
    actionTake(lockers.wreckingBallPanelKey, items.wreckingBallPanelKey);

    // 4, rhombus, 8 releases the ball. The forklift's key is behind the wall that it smashes.
    actionUse(wall.wreckingBallPanelClosed, actionToggle({wall.wreckingBallPanelClosed, wall.wreckingBallPanelArea}),
              {.predicate = predicateItem(items.wreckingBallPanelKey)});
    actionMove(wall.wreckingBallPanelArea, panel);
    const auto releaseBall = actionToggle({panel.wreckingBallHolderClosed, wall.wholeWall, wall.wreckingBallReleased});
    actionConsoleInteraction(
        {panel.keyD, panel.keyE, panel.keyC, panel.keyA, panel.key8, panel.key4, panel.key2, panel.key1},
        panel.keypadDisplayCollection_sCollection,
        {.failIndicator = &panel.failLight, .successIndicator = &panel.successLight, .onComplete = releaseBall});
    actionTake(wall.forkliftKey, items.forkliftKey, {.predicate = predicateDisabled(wall.wholeWall)});
    actionDiamond(GameMain::DIAMOND_5, wall.diamond);

    // With the key in, left, up, right, down lowers the box.
    actionUse(seat.keyhole, actionToggle({seat.keyholeActiveted}), {.predicate = predicateItem(items.forkliftKey)});
    actionSequenceLock(seat.keyCollection, {2, 3, 1, 0}, actionToggle({main.boxUp, main.boxDown}),
                       {.predicate = predicateEnabled(seat.keyholeActiveted),
                        .blinks = {seat.key1Blink, seat.key2Blink, seat.key3Blink, seat.key4Blink}});

    // The knife from the box cuts the sheeting off the lift.
    actionFlip(main.boxDown, main.boxOpen, {.onComplete = actionToggle({main.knife})});
    actionTake(main.knife, items.knife);
    actionUse(main.liftPaper, actionToggle({main.liftPaper}), {.predicate = predicateItem(items.knife)});
    actionExit(main.lift, {.predicate = predicateDisabled(main.liftPaper)});

    startRoom(main);
}

} // namespace varnholt
