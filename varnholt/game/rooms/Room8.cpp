#include "varnholt/game/rooms/Room8.h"

#include "documents/engine.h"
#include "documents/rooms/Room8.h"
#include "varnholt/game/GameMain.h"

#include <utility>

namespace varnholt {

Room8::Room8(PackagePtr packageBacking, int seed) : Room(std::move(packageBacking), seed, true) {
    setSoundHandlers({SoundsRoom8(), SoundsCommon()});

    auto& items = createScene<Room8Items>();
    auto& main = createScene<Room8Main>();
    auto& calendar = createScene<Room8Calendar>();
    auto& chairs = createScene<Room8Chairs>();
    auto& counter = createScene<Room8Counter>();
    auto& liftCode = createScene<Room8LiftCode>();
    auto& mirror = createScene<Room8Mirror>();
    auto& sinks = createScene<Room8Sinks>();

    actionMove(main.mirror, mirror);
    actionMove(main.counter, counter);
    actionMove(main.code, liftCode);
    actionMove(main.sinks, sinks);
    actionMove(main.chairs, chairs);
    actionExit(main.lift);

    // The broom knocks the razor off its shelf. The drawer holds the card that puts the months in order.
    actionMove(counter.calendar, calendar);
    actionTake(counter.hairDryer, items.hairDryer);
    actionTake(counter.razor, items.razor, {.predicate = predicateItem(items.broom)});
    actionFlip(counter.lock, counter.drawerOpen, {.predicate = predicateItem(items.key)});
    actionDiamond(GameMain::DIAMOND_8, counter.diamond);

    // Each month rings one digit of the code.
    actionFlip(calendar.january, calendar.february);
    actionFlip(calendar.february, calendar.march);
    actionFlip(calendar.march, calendar.april);
    actionFlip(calendar.april, calendar.may);
    actionFlip(calendar.may, calendar.january);

    // With both handles on, the basin fills and the key comes up from the drain.
    actionCombination(items.tapHandleOne, items.tapHandleTwo, items.taps);
    actionFlip(sinks.tapPlacement, sinks.taps,
               {.predicate = predicateItem(items.taps), .onComplete = actionToggle({sinks.tapUse})});
    actionFlip(sinks.tapUse, sinks.flooded, {.onComplete = actionToggle({sinks.key})});
    actionTake(sinks.broom, items.broom);
    actionTake(sinks.key, items.key);

    // Behind the cloth hangs one handle; under the frost is the order of the chairs.
    actionFlip(mirror.cover, mirror.tapHandleOne, {.predicate = predicateItem(items.razor)});
    actionUse(mirror.frost, actionToggle({mirror.frost}), {.predicate = predicateItem(items.hairDryer)});
    actionTake(mirror.tapHandleOne, items.tapHandleOne);

    // In that order, the chairs slide their mirror off the other handle.
    actionSwapInteraction(
        chairs.chairCollection, chairs.marker,
        {.onComplete = actionToggle({chairs.mirrorMoved, chairs.mirrorOriginal, chairs.tapHandleTwo})});
    actionTake(chairs.tapHandleTwo, items.tapHandleTwo);

    // The code opens the lift.
    actionCombinationLock(liftCode.puzzleCollection, liftCode.puzzleCollection_sCollection,
                          actionMultiple({actionPopScene(), actionToggle({main.lift, main.code})}));

    startRoom(main);
}

} // namespace varnholt
