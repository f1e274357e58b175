#include "varnholt/game/rooms/Room9.h"

#include "documents/engine.h"
#include "documents/rooms/Room9.h"
#include "varnholt/game/GameMain.h"

#include <utility>

namespace varnholt {

Room9::Room9(PackagePtr packageBacking, int seed) : Room(std::move(packageBacking), seed, true) {
    setSoundHandlers({SoundsRoom9(), SoundsCommon()});

    auto& items = createScene<Room9Items>();
    auto& main = createScene<Room9Main>();
    auto& picture = createScene<Room9Picture>();
    auto& power = createScene<Room9Power>();
    auto& second = createScene<Room9SecondRoom>();
    auto& gallery = createScene<Room9Gallery>();
    auto& machine = createScene<Room9Machine>();
    auto& zoom = createScene<Room9Zoom>();

    // In the hall the battery stands behind the pile of pictures.
    actionMove(main.gallery, gallery);
    actionMove(main.machine, machine);
    actionUse(main.pictures, actionToggle({main.pictures, main.picturesMoved, main.battery}));
    actionTake(main.battery, items.battery);
    actionExit(main.lift, {.predicate = predicateDisabled(picture.metalCurtain)});

    // The projector's lights show the card's first three marks on the white painting.
    const auto hasPainting = predicateEnabled(machine.painting);
    actionUse(machine.paintingPlacement, actionToggle({machine.painting}),
              {.predicate = predicateItem(items.painting)});
    actionMove(machine.power, power);
    actionUse(machine.blue, actionToggle({machine.b}), {.predicate = hasPainting});
    actionUse(machine.yellow, actionToggle({machine.yl}), {.predicate = hasPainting});
    actionUse(machine.red, actionToggle({machine.r}), {.predicate = hasPainting});
    actionDiamond(GameMain::DIAMOND_9, machine.diamond);

    // That painting hangs behind the curtains; the two torn ones, once mended, show the last two marks.
    actionMove(gallery.door, second);
    actionUse(gallery.curtainsFirst, actionToggle({gallery.curtainsFirst}),
              {.predicate = predicateItem(items.scissors)});
    actionUse(gallery.sketchPlacement, actionToggle({gallery.painting9Placed, gallery.painting3Placed}),
              {.predicate = predicateItem(items.images)});
    actionTake(gallery.painting1, items.painting);

    // The second room hides the card and the scissors behind a portrait, the paint and the brush in a chest.
    actionMove(second.picture, picture);
    actionUse(second.movePicture,
              actionToggle({second.movePicture, second.movedPicture, second.scissors, second.card}));
    actionUse(second.chestClosed, actionToggle({second.chestClosed, second.chestOpen, second.paint, second.paintbrush}),
              {.predicate = predicateItem(items.key)});
    actionTake(second.paint, items.paint);
    actionTake(second.paintbrush, items.paintbrush);
    actionTake(second.card, items.card);
    actionTake(second.scissors, items.scissors);
    actionCombination(items.paint, items.paintbrush, items.paintbrushPaint);

    // The painted card raises the shutter and calls the lift.
    actionTake(picture.key, items.key);
    actionTake(picture.images, items.images);
    actionUse(picture.cardReader,
              actionToggle({picture.metalCurtain, main.paintingsMissingText, main.paintingsDoneText, main.lift}),
              {.predicate = predicateItem(items.cardSuccess)});

    // The battery and the tiles bring the projector's buttons to life.
    const auto powerUp = actionToggle(
        {machine.buttonsDisabled, machine.power, machine.buttons, machine.yellow, machine.blue, machine.red});
    actionUse(power.batteryPlacement, actionToggle({power.battery}), {.predicate = predicateItem(items.battery)});
    actionSwapInteraction(
        power.puzzle_sliceCollection, power.marker,
        {.predicate = predicateEnabled(power.battery), .onComplete = actionMultiple({powerUp, actionPopScene()})});

    // Closing the zoom gives the blank card back, so it is taken away last.
    const auto finishCard =
        actionMultiple({actionPopScene(), actionAddItem(items.cardSuccess), actionRemoveItem(items.card)});
    actionShowZoom(items.card, zoom);
    actionCombinationLock(zoom.dotCollection, zoom.dotCollection_sCollection, finishCard,
                          {.predicate = predicateItemMultiUse(items.paintbrushPaint)});

    startRoom(main);
}

} // namespace varnholt
