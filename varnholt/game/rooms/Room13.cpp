#include "varnholt/game/rooms/Room13.h"

#include "documents/engine.h"
#include "documents/rooms/Room13.h"

#include <utility>

namespace varnholt {
namespace {

constexpr int SLICE_STEPS = 4;

} // namespace

Room13::Room13(PackagePtr packageBacking, int seed) : Room(std::move(packageBacking), seed, true) {
    setSoundHandlers({SoundsRoom13(), SoundsCommon()});

    auto& items = createScene<Room13Items>();
    auto& main = createScene<Room13Main>();
    auto& liftCode = createScene<Room13LiftCode>();
    auto& stage = createScene<Room13Stage>();
    auto& backstage = createScene<Room13Backstage>();
    auto& controlRoom = createScene<Room13ControlRoom>();
    auto& lightingBoard = createScene<Room13ControlRoomPanel>();
    auto& showcase = createScene<Room13Showcase>();
    auto& machine = createScene<Room13TicketMachine>();
    auto& cardBoard = createScene<Room13TicketMachinePanel>();
    auto& locker = createScene<Room13StarLocker>();

    // The foyer: a ticket opens the way to the stage.
    actionExit(main.lift);
    actionMove(main.ticketMachine, machine);
    actionMove(main.stageScene, stage);
    actionMove(main.liftCode, liftCode);
    actionFlip(main.ticketPlacement, main.stageScene,
               {.predicate = predicateItem(items.ticket), .onComplete = actionToggle({main.doorOpen})});

    // The machine's button gives the ticket and, once the cards are paired, a piece of the star.
    actionMove(machine.behindMachine, cardBoard);
    actionFlip(machine.buttonTicket, machine.buttonStar,
               {.onComplete = actionToggle({machine.panel, machine.behindMachine, machine.ticket})});
    actionFlip(machine.buttonStar, machine.starPieceThree, {.predicate = predicateEnabled(cardBoard.success)});
    actionTake(machine.ticket, items.ticket);
    actionTake(machine.starPieceThree, items.starPieceThree);

    // On the stage, the sad mask is lost in the dark.
    actionMove(stage.door, backstage);
    actionTake(stage.happyMask, items.happyMask);
    actionTake(stage.sadMask, items.sadMask, {.predicate = predicateDisabled(stage.darkness)});

    // Backstage lies the first piece of the star.
    actionTake(backstage.starPieceOne, items.starPieceOne);
    actionMove(backstage.controlRoom, controlRoom);
    actionMove(backstage.locker, locker);
    actionMove(backstage.showcase, showcase);

    // The whole star, and then the nameplate, open the locker.
    const Flippables star{locker.starPieceOne, locker.starPieceTwo, locker.starPieceThree};
    const auto placePiece = [&](InteractiveSprite& item, InteractiveSprite& placed) {
        actionUse(locker.starPlacement, actionToggle({placed}), {.predicate = predicateItem(item)});
    };
    placePiece(items.starPieceOne, locker.starPieceOne);
    placePiece(items.starPieceTwo, locker.starPieceTwo);
    placePiece(items.starPieceThree, locker.starPieceThree);
    actionUse(locker.starPlacement, actionToggle(Flippables{locker.lockerClosed} + star),
              {.predicate = predicateAnd({predicateMultiple(star, predicateEnabled), predicateItem(items.nameplate)})});
    actionTake(locker.key, items.key, {.predicate = predicateDisabled(locker.lockerClosed)});

    // The control room hides the nameplate and the missing card; its picture, set upright, lights the stage.
    actionFlip(controlRoom.drawer, controlRoom.drawerOpen, {.onComplete = actionToggle({controlRoom.nameplate})});
    actionFlip(controlRoom.coatMovement, controlRoom.coatMoved,
               {.onComplete = actionToggle({controlRoom.memoryPiece})});
    actionTake(controlRoom.nameplate, items.nameplate);
    actionTake(controlRoom.memoryPiece, items.memoryPiece, {.predicate = predicateEnabled(controlRoom.coatMoved)});
    actionMove(controlRoom.button, lightingBoard);
    actionRotationInteraction(lightingBoard.puzzle_sliceCollection, SLICE_STEPS,
                              {.onComplete = actionToggle({lightingBoard.success, stage.darkness})});

    // The second mask, whichever it is, opens the showcase.
    const auto openShowcase = actionToggle({showcase.openBackground, showcase.starPieceTwo},
                                           predicateMultiple({showcase.sadMask, showcase.happyMask}, predicateEnabled));
    const auto hangMask = [&](InteractiveSprite& item, InteractiveSprite& hung) {
        actionUse(showcase.maskPlacement, actionToggle({hung}),
                  {.predicate = predicateItem(item), .onComplete = openShowcase});
    };
    hangMask(items.sadMask, showcase.sadMask);
    hangMask(items.happyMask, showcase.happyMask);
    actionTake(showcase.starPieceTwo, items.starPieceTwo);

    // The cards turn only when all sixteen are there.
    const auto offerStar = actionToggle({cardBoard.success, machine.starDisplay, machine.ticketDisplay});
    actionFlip(cardBoard.piecePlacement, cardBoard.tileX1, {.predicate = predicateItem(items.memoryPiece)});
    actionMemory(cardBoard.tileXCollection, cardBoard.tileXCollection_sCollection, cardBoard.tileYCollection,
                 cardBoard.tileYCollection_sCollection, actionMultiple({actionPopScene(), offerStar}),
                 {.predicate = predicateDisabled(cardBoard.piecePlacement)});

    // The key uncovers the lift's buttons: crescent, sun, heart, diamond, star.
    actionFlip(liftCode.keyPlacement,
               {.predicate = predicateItem(items.key),
                .onComplete = actionToggle(Flippables{liftCode.keyhole} + liftCode.keyCollection)});
    actionSequenceLock(liftCode.keyCollection, {1, 4, 2, 3, 0},
                       actionMultiple({actionToggle({main.lift}), actionPopScene()}),
                       {.blinks = liftCode.blinkCollection});

    startRoom(main);
}

} // namespace varnholt
