#include "varnholt/game/rooms/Room14.h"

#include "documents/engine.h"
#include "documents/rooms/Room14.h"
#include "varnholt/game/GameMain.h"

#include <utility>

namespace varnholt {
namespace {

constexpr int SLICE_STEPS = 4;

} // namespace

Room14::Room14(PackagePtr packageBacking, int seed) : Room(std::move(packageBacking), seed, true) {
    setSoundHandlers({SoundsRoom14(), SoundsCommon()});

    auto& items = createScene<Room14Items>();
    auto& main = createScene<Room14Main>();
    auto& birdClock = createScene<Room14BirdClock>();
    auto& door = createScene<Room14Door>();
    auto& grandfatherClock = createScene<Room14GrandfatherClock>();
    auto& map = createScene<Room14Map>();
    auto& cashRegister = createScene<Room14Register>();
    auto& rotationPuzzle = createScene<Room14RotationPuzzle>();
    auto& table = createScene<Room14Table>();
    auto& watchZoom = createScene<Room14WatchZoom>();

    actionMove(main.birdClock, birdClock);
    actionMove(main.door, door);
    actionMove(main.grandfatherClock, grandfatherClock);
    actionMove(main.table, table);
    actionMove(main.map, map);
    actionMove(main.register_, cashRegister);

    // Under the magnifier, the tweezers set the gear into the watch, which gives up the hour hand.
    const auto watchMended = actionMultiple(
        {actionPopScene(), actionToggle({table.hourHand, table.zoom}), actionRemoveItem(items.magnifier)});
    actionTake(birdClock.magnifier, items.magnifier);
    actionTake(grandfatherClock.tweezers, items.tweezers);
    actionTake(table.gear, items.gear);
    actionCombination(items.tweezers, items.gear, items.tweezersAndGear);
    actionMove(table.zoom, watchZoom, {.predicate = predicateItemMultiUse(items.magnifier)});
    actionFlip(watchZoom.missingPiece, {.predicate = predicateItem(items.tweezersAndGear), .onComplete = watchMended});
    actionTake(table.hourHand, items.hourHand);
    actionDiamond(GameMain::DIAMOND_13, table.diamond);

    // Three swings of the pendulum open the grandfather clock on the tokens.
    actionTake(map.pendulum, items.pendulum);
    actionFlip(grandfatherClock.placePendulum, grandfatherClock.pendulum1,
               {.predicate = predicateItem(items.pendulum)});
    actionFlip(grandfatherClock.pendulum1, grandfatherClock.pendulum2);
    actionFlip(grandfatherClock.pendulum2, grandfatherClock.pendulum3);
    actionFlip(grandfatherClock.pendulum3, grandfatherClock.pendulum4,
               {.onComplete = actionToggle({grandfatherClock.clockOpen, grandfatherClock.tokens})});
    actionTake(grandfatherClock.tokens, items.tokens);

    // With every animal in its own land, the map gives the lever.
    actionFlip(map.placeTokens,
               {.predicate = predicateItem(items.tokens), .onComplete = actionToggle(map.tokenCollection)});
    actionSwapInteraction(map.tokenCollection, map.shine, {.onComplete = actionToggle({map.open, map.lever})});
    actionTake(map.lever, items.lever);

    // The lever uncovers the owl. Set upright, it opens the box: the minute hand, and the order of the weights.
    const auto openBox = actionToggle({cashRegister.boxOpen, cashRegister.uncovered, cashRegister.minuteHand});
    actionFlip(cashRegister.placeLever, cashRegister.lever, {.predicate = predicateItem(items.lever)});
    actionFlip(cashRegister.lever, cashRegister.leverTurned, {.onComplete = actionToggle({cashRegister.uncovered})});
    actionMove(cashRegister.uncovered, rotationPuzzle);
    actionRotationInteraction(rotationPuzzle.rotationPuzzle_sliceCollection, SLICE_STEPS,
                              {.onComplete = actionMultiple({actionPopScene(), openBox})});
    actionTake(cashRegister.minuteHand, items.minuteHand);

    // The two slots lie on one another and take either hand. The second hand lets the weights down.
    const auto bothPlaced = predicateMultiple({birdClock.hourHandPlaced, birdClock.minuteHandPlaced}, predicateEnabled);
    const auto weightsGate = actionEnable(birdClock.weightCollection, bothPlaced);
    for (InteractiveSprite& slot : birdClock.placeHandCollection) {
        actionFlip(slot, birdClock.hourHandPlaced,
                   {.predicate = predicateItem(items.hourHand), .onComplete = weightsGate});
        actionFlip(slot, birdClock.minuteHandPlaced,
                   {.predicate = predicateItem(items.minuteHand), .onComplete = weightsGate});
    }

    // Pulled in order, the weights set the clock and bring out the bird with the key.
    const auto strike = actionToggle(
        {birdClock.correct, birdClock.keyHolder, birdClock.key, birdClock.hourHandPlaced, birdClock.minuteHandPlaced});
    actionSequenceLock(birdClock.weightCollection, {0, 0, 0, 1, 1, 0, 1, 1}, strike,
                       {.blinks = birdClock.weightBlinkCollection});
    actionTake(birdClock.key, items.key);

    // The key uncovers the keypad, whose code is the bird clock's time.
    const auto openDoor = actionMultiple({actionPopScene(), actionToggle({main.doorOpen, main.door})});
    actionFlip(door.useKey, door.reveal,
               {.predicate = predicateItem(items.key), .onComplete = actionToggle(door.buttonCollection)});
    actionConsoleInteraction(
        door.buttonCollection, door.displayCollection_sCollection,
        {.failIndicator = &door.failIndicator, .successIndicator = &door.successIndicator, .onComplete = openDoor});
    actionExit(main.doorOpen);

    startRoom(main);
}

} // namespace varnholt
