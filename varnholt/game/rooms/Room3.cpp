#include "varnholt/game/rooms/Room3.h"

#include "documents/engine.h"
#include "documents/rooms/Room3.h"
#include "varnholt/game/GameMain.h"

#include <utility>

namespace varnholt {
namespace {

constexpr int DISC_STEPS = 4;

} // namespace

Room3::Room3(PackagePtr packageBacking, int seed) : Room(std::move(packageBacking), seed, true) {
    setSoundHandlers({SoundsRoom3(), SoundsCommon()});

    auto& items = createScene<Room3Items>();
    auto& main = createScene<Room3Main>();
    auto& code = createScene<Room3Code>();
    auto& socksMachine = createScene<Room3SocksMachine>();
    auto& shirtMachine = createScene<Room3ShirtMachine>();
    auto& behindMachine = createScene<Room3BehindMachine>();
    auto& zoom = createScene<Room3Zoom>();

    // The basket stands on the shirt, so it is taken first.
    actionTake(main.basket, items.basket);
    actionTake(main.dirtyShirt, items.dirtyShirt);

    actionMove(main.socksMachine, socksMachine);
    actionMove(main.shirtMachine, shirtMachine);
    actionMove(main.liftCode, code);
    actionExit(main.lift, {.predicate = predicateEnabled(code.success)});

    // The socks fill the drum. Turned upright, its discs show the last three digits of the code.
    actionUse(socksMachine.socksPlacement,
              actionToggle({socksMachine.rotationPuzzle1, socksMachine.rotationPuzzle2, socksMachine.rotationPuzzle3,
                            socksMachine.socksPlacement}),
              {.predicate = predicateItem(items.basket)});
    actionRotationInteraction(socksMachine.rotationPuzzleCollection, DISC_STEPS);

    // The detergent is under a towel behind the shirt machine.
    actionUse(behindMachine.towel,
              actionToggle({behindMachine.towel, behindMachine.towelMoved, behindMachine.detergent}));
    actionTake(behindMachine.detergent, items.detergent, {.predicate = predicateEnabled(behindMachine.towelMoved)});
    actionMove(shirtMachine.backOfMachine, behindMachine);

    // Washed and unfolded, the shirt shows the first two digits.
    actionFlip(
        shirtMachine.shirtPlacement, shirtMachine.dirtyShirt,
        {.predicate = predicateItem(items.dirtyShirt), .onComplete = actionToggle({shirtMachine.detergentPlacement})});
    actionUse(shirtMachine.detergentPlacement,
              actionToggle({shirtMachine.detergentPlacement, shirtMachine.dirtyShirt, shirtMachine.cleanShirt}),
              {.predicate = predicateItem(items.detergent)});
    actionTake(shirtMachine.cleanShirt, items.cleanShirt);
    actionDiamond(GameMain::DIAMOND_3, shirtMachine.diamond);
    actionShowZoom(items.cleanShirt, zoom);

    // The code opens the lift.
    actionCombinationLock(code.buttonTextCollection, code.buttonTextCollection_sCollection,
                          actionToggle({code.success, main.lift}));

    startRoom(main);
}

} // namespace varnholt
