#include "varnholt/game/rooms/Room7.h"

#include "documents/engine.h"
#include "documents/rooms/Room7.h"
#include "varnholt/game/GameMain.h"

#include <utility>

namespace varnholt {

Room7::Room7(PackagePtr packageBacking, int seed) : Room(std::move(packageBacking), seed, true) {
    setSoundHandlers({SoundsRoom7(), SoundsCommon()});

    auto& items = createScene<Room7Items>();
    auto& main = createScene<Room7Main>();
    auto& sewing = createScene<Room7Sewing>();
    auto& mannequins = createScene<Room7Mannequins>();
    auto& suits = createScene<Room7Suits>();
    auto& liftPanel = createScene<Room7LiftRotation>();
    auto& drawerLock = createScene<Room7DrawerSwap>();
    auto& drawer = createScene<Room7Drawer>();

    actionMove(main.suits, suits);
    actionMove(main.liftCode, liftPanel);
    actionMove(main.mannequins, mannequins);
    actionMove(main.sewing, sewing);

    // The needles lie about; the thread has to be cut from the scarf.
    actionCombination(items.scissors, items.redScarf, items.redThread);
    actionTake(main.needles, items.needles);

    // Once it is threaded and its pattern is in order, the machine sews the red shirt.
    actionSwapInteraction(sewing.puzzleCollection, sewing.marker,
                          {.predicate = predicateEnabled(sewing.redThread),
                           .onComplete = actionToggle({sewing.redShirt, sewing.redThread})});
    actionUse(sewing.threadContainer, actionToggle({sewing.redThread}), {.predicate = predicateItem(items.redThread)});
    actionTake(sewing.redShirt, items.redShirt);

    // The third shirt, whichever it is, brings up the code of the lift.
    const auto allDressed = predicateMultiple(
        {mannequins.greenShirtMan, mannequins.redShirtMan, mannequins.blueShirtMan}, predicateEnabled);
    const auto showNumbers = actionToggle({mannequins.numbers}, allDressed);
    const auto dress = [&](InteractiveSprite& mannequin, InteractiveSprite& shirt, InteractiveSprite& wornShirt) {
        actionUse(mannequin, actionMultiple({actionToggle({wornShirt}), showNumbers}),
                  {.predicate = predicateItem(shirt)});
    };
    dress(mannequins.mannequinGreen, items.greenShirt, mannequins.greenShirtMan);
    dress(mannequins.mannequinRed, items.redShirt, mannequins.redShirtMan);
    dress(mannequins.mannequinBlue, items.blueShirt, mannequins.blueShirtMan);

    // The wardrobe holds the sealed scarf, the blue shirt, the drawer and a scarab.
    actionUse(suits.redScarfVaccumed, actionToggle({suits.redScarf, suits.redScarfVaccumed}),
              {.predicate = predicateItemMultiUse(items.scissors)});
    actionTake(suits.redScarf, items.redScarf);
    actionTake(suits.blueShirt, items.blueShirt);
    actionMove(suits.drawerClosed, drawerLock);
    actionMove(suits.drawerOpen, drawer);
    actionDiamond(GameMain::DIAMOND_6, suits.diamond);

    // The needles are the pointers of the drawer's lock.
    const Sprites needles{drawerLock.rightTopNeedle, drawerLock.rightBotNeedle, drawerLock.leftNeedle};
    const SpriteTable needleStates{drawerLock.rightTopNeedle_sCollection, drawerLock.rightBotNeedle_sCollection,
                                   drawerLock.leftNeedle_sCollection};
    const auto setNeedles = actionToggle(
        {drawerLock.leftNeedle, drawerLock.rightTopNeedle, drawerLock.rightBotNeedle, drawerLock.needlePlacement});
    actionUse(drawerLock.needlePlacement, setNeedles, {.predicate = predicateItem(items.needles)});
    actionCombinationLock(needles, needleStates,
                          actionMultiple({actionToggle({suits.drawerOpen, suits.drawerClosed}), actionPopScene()}),
                          {.predicate = predicateDisabled(drawerLock.needlePlacement)});

    // The drawer holds the scissors, the green shirt and another scarab.
    actionTake(drawer.scissors, items.scissors);
    actionTake(drawer.greenShirt, items.greenShirt);
    actionDiamond(GameMain::DIAMOND_7, drawer.diamond);

    // The code opens the lift, whether or not the mannequins have shown it.
    actionCombinationLock(liftPanel.buttonTextCollection, liftPanel.buttonTextCollection_sCollection,
                          actionToggle({liftPanel.success, main.lift}), {.name = "Combination2"});
    actionExit(main.lift, {.predicate = predicateEnabled(liftPanel.success)});

    startRoom(main);
}

} // namespace varnholt
