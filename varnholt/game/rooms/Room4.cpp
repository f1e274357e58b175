#include "varnholt/game/rooms/Room4.h"

#include "documents/engine.h"
#include "documents/rooms/Room4.h"

#include <utility>

namespace varnholt {

Room4::Room4(PackagePtr packageBacking, int seed) : Room(std::move(packageBacking), seed, true) {
    setSoundHandlers({SoundsRoom4(), SoundsCommon()});

    auto& items = createScene<Room4Items>();
    auto& main = createScene<Room4Main>();
    auto& stand = createScene<Room4GuitarStand>();
    auto& shelf = createScene<Room4Shelf>();
    auto& closet = createScene<Room4Closet>();
    auto& studio = createScene<Room4Studio>();

    // The shelf is reached over the ladder; the remote brings the tune onto the television.
    actionMove(main.guitarStand, stand);
    actionUse(main.ladderPlacement, actionToggle({main.ladder}), {.predicate = predicateItem(items.ladder)});
    actionMove(main.shelf, shelf, {.predicate = predicateEnabled(main.ladder)});
    actionMove(main.closet, closet);
    actionMove(main.door, studio);
    actionExit(main.lift, {.predicate = predicateEnabled(main.recordingDone)});
    actionUse(main.tvOff, actionToggle({main.guitarCode}), {.predicate = predicateItem(items.remote)});

    // The missing guitar goes on its stand, the cable into the amplifier and then into the guitar.
    actionUse(stand.emptyGuitarStand, actionToggle({stand.guitar2, stand.emptyGuitarStand, stand.guitar2Placed}),
              {.predicate = predicateItem(items.guitar)});
    actionUse(stand.cablesDisconected, actionToggle({stand.cablesDisconected, stand.cablesConnected}),
              {.predicate = predicateEnabled(stand.guitar2)});
    actionUse(stand.cabelPlacement, actionToggle({stand.cablesDisconected}), {.predicate = predicateItem(items.cabel)});

    // The tune, played with the pick while the recording runs, opens the lift.
    const auto readyToRecord =
        predicateMultiple({stand.guitar2, stand.cablesConnected, main.recordingOn}, predicateEnabled);
    const auto finishRecording = actionToggle({main.recordingDone, main.recordingOn, main.lift});
    actionSequenceLock(stand.guitarCollection, {2, 0, 1, 4, 3}, actionMultiple({finishRecording, actionPopScene()}),
                       {.predicate = predicateAnd({readyToRecord, predicateItemMultiUse(items.guitarPick)}),
                        .blinks = {stand.guitar1Blink, stand.guitar2Blink, stand.guitar3Blink, stand.guitar4Blink,
                                   stand.guitar5Blink}});

    // The control room has the key behind its chair, the record button and the remote.
    actionUse(studio.chair, actionToggle({studio.chair, studio.chairMoved, studio.key}));
    actionTake(studio.key, items.key, {.predicate = predicateEnabled(studio.chairMoved)});
    actionUse(studio.startRecord,
              actionToggle({main.recordingOn, main.recordingOff, studio.startRecord, studio.recordingStartedText}),
              {.predicate = predicateDisabled(main.recordingDone)});
    actionTake(studio.remote, items.remote);

    // The key opens the cabinet on the shelf, which holds the cable and the pick.
    actionUse(shelf.lock, actionToggle({shelf.lock, shelf.shelfDoorOpen, shelf.guitarPick, shelf.cabel}),
              {.predicate = predicateItem(items.key)});
    actionTake(shelf.cabel, items.cabel, {.predicate = predicateEnabled(shelf.shelfDoorOpen)});
    actionTake(shelf.guitarPick, items.guitarPick, {.predicate = predicateEnabled(shelf.shelfDoorOpen)});

    // One half of the closet holds the ladder, the other the guitar.
    actionUse(closet.closedClosetDoor, actionToggle({closet.closedClosetDoor, closet.openClosetDoor, closet.ladder}));
    actionTake(closet.ladder, items.ladder, {.predicate = predicateEnabled(closet.openClosetDoor)});
    actionUse(closet.closedCloset, actionToggle({closet.closedCloset, closet.openCloset, closet.guitar}));
    actionTake(closet.guitar, items.guitar, {.predicate = predicateEnabled(closet.openCloset)});

    startRoom(main);
}

} // namespace varnholt
