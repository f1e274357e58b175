#include "varnholt/game/rooms/RoomSpecial1.h"

#include "documents/engine.h"
#include "documents/rooms/RoomSpecial1.h"

#include <cstddef>
#include <utility>

namespace varnholt {
namespace {

constexpr int TILE_STEPS = 4;

} // namespace

RoomSpecial1::RoomSpecial1(PackagePtr packageBacking, int seed) : Room(std::move(packageBacking), seed, true) {
    setSoundHandlers({SoundsRoomSpecial1(), SoundsCommon()});

    auto& items = createScene<RoomSpecial1Items>();
    auto& main = createScene<RoomSpecial1Main>();
    auto& bookcase = createScene<RoomSpecial1Bookcase>();
    auto& wall = createScene<RoomSpecial1BookcaseWall>();
    auto& chestLock = createScene<RoomSpecial1ChestLock>();
    auto& desk = createScene<RoomSpecial1Desk>();
    auto& door = createScene<RoomSpecial1Door>();
    auto& shrine = createScene<RoomSpecial1GlassElement>();
    auto& grotto = createScene<RoomSpecial1HiddenRoom>();
    auto& reader = createScene<RoomSpecial1Microfilm>();
    auto& paper = createScene<RoomSpecial1PaperZoom>();
    auto& puzzleBox = createScene<RoomSpecial1PuzzleBox>();
    auto& scanner = createScene<RoomSpecial1Scanner>();
    auto& lab = createScene<RoomSpecial1TechRoom>();
    auto& labDoor = createScene<RoomSpecial1TechRoomDoor>();

    actionMove(main.bookcase, bookcase);
    actionMove(main.bookcaseWall, wall);
    actionMove(main.door, door);
    actionMove(main.techRoomDoor, labDoor);
    actionMove(main.puzzleBox, puzzleBox);
    actionMove(main.desk, desk);
    actionMove(main.glassElement, shrine);

    // Five books, pushed home in turn, swing the wall open. The book behind it shows only while it is still of use.
    actionFlip(wall.bookMoved1, wall.bookMoved2);
    actionFlip(wall.bookMoved2, wall.bookMoved3);
    actionFlip(wall.bookMoved3, wall.bookMoved4);
    actionFlip(wall.bookMoved4, wall.bookMoved5);
    actionFlip(wall.bookMoved5, wall.moved,
               {.onComplete = actionToggle({wall.book}, predicateDisabled(bookcase.movedBooks))});
    actionTake(wall.book, items.book);
    actionMove(wall.moved, grotto);

    // The grotto has a stick, water for the cup, and a statue in the chest whose code is on the mural.
    actionTake(grotto.stick, items.stick);
    actionTake(grotto.water, items.fullCup, {.predicate = predicateItem(items.cup)});
    actionMove(grotto.chest, chestLock, {.transparent = true});
    actionCombinationLock(
        chestLock.lockCollection, chestLock.lockCollection_sCollection,
        actionMultiple({actionPopScene(), actionToggle({grotto.statue2, grotto.chest, grotto.chestOpen})}));
    actionTake(grotto.statue2, items.statue2);

    // Under each bulb the book shows half of the bookcase's code.
    actionTake(bookcase.blueBulb, items.blueBulb);
    actionTake(labDoor.redBulb, items.redBulb);
    actionFlip(desk.placeBook, desk.bookNormal,
               {.predicate = predicateItem(items.book), .onComplete = actionToggle({desk.changeBulb})});
    actionUse(desk.changeBulb, actionMultiple({actionEnable({desk.bookBlue}), actionDisable({desk.bookRed})}),
              {.predicate = predicateItemMultiUse(items.blueBulb)});
    actionUse(desk.changeBulb, actionMultiple({actionEnable({desk.bookRed}), actionDisable({desk.bookBlue})}),
              {.predicate = predicateItemMultiUse(items.redBulb)});

    // The code uncovers the laboratory's key, and takes the bulbs and the book out of play.
    const auto retireClues =
        actionMultiple({actionRemoveItem(items.blueBulb), actionRemoveItem(items.redBulb),
                        actionDisable({labDoor.redBulb, bookcase.blueBulb, wall.book}), actionRemoveItem(items.book)});
    actionSequenceLock(bookcase.buttonCollection, {0, 0, 1, 1, 1, 0, 0, 1, 1, 0},
                       actionMultiple({actionToggle({bookcase.key, bookcase.movedBooks}), retireClues}),
                       {.blinks = bookcase.blinkCollection});
    actionTake(bookcase.key, items.key);
    actionFlip(labDoor.unlock, labDoor.sideDoorOpen, {.predicate = predicateItem(items.key)});
    actionMove(labDoor.sideDoorOpen, lab);

    // The microfilm shows how to ink the parchment that comes out of its machine.
    actionMove(lab.microfilmMachine, reader);
    actionMove(lab.scanner, scanner);
    actionTake(scanner.microfilm, items.microfilm);
    actionTake(reader.quill, items.quill);
    actionTake(reader.cup, items.cup);
    actionFlip(reader.placeMicrofilm, reader.playMicrofilm,
               {.predicate = predicateItem(items.microfilm), .onComplete = actionToggle({reader.microfilmPlaced})});
    actionFlip(reader.playMicrofilm, reader.picture, {.onComplete = actionToggle({reader.parchment})});
    actionTake(reader.parchment, items.parchment);

    // The lotus from the tiles, crushed and wetted, is the red ink.
    actionRotationInteraction(puzzleBox.rotationPuzzle_sliceCollection, TILE_STEPS,
                              {.onComplete = actionToggle({puzzleBox.pickupFlowers})});
    actionTake(puzzleBox.pickupFlowers, items.redFlowers, {.onComplete = actionToggle({puzzleBox.flowersPicked})});
    actionFlip(desk.placeFlower, desk.redFlowers, {.predicate = predicateItem(items.redFlowers)});
    actionFlip(desk.redFlowers, desk.redDust, {.predicate = predicateItem(items.stick)});
    actionFlip(desk.redDust, desk.redInkwell, {.predicate = predicateItem(items.fullCup)});

    // The quill takes the colour of the ink it was last dipped in.
    actionUse(desk.blueInkwell, actionAddItem(items.quillBlue), {.predicate = predicateItem(items.quillRed)});
    actionUse(desk.blueInkwell, actionAddItem(items.quillBlue), {.predicate = predicateItem(items.quill)});
    actionUse(desk.redInkwell, actionAddItem(items.quillRed), {.predicate = predicateItem(items.quillBlue)});
    actionUse(desk.redInkwell, actionAddItem(items.quillRed), {.predicate = predicateItem(items.quill)});

    // Marks 1, 3 and 7 must be blue, the others red. Closing the close-up hands the parchment back, so that goes first.
    const Sprites wrongMarks{paper.red1, paper.blue2, paper.red3, paper.blue4, paper.blue5, paper.blue6, paper.red7};
    const auto checkMarks =
        actionMultiple({actionPopScene(), actionRemoveItem(items.quillBlue), actionRemoveItem(items.quillRed),
                        actionRemoveItem(items.parchment), actionAddItem(items.parchmentCorrect)},
                       predicateMultiple(wrongMarks + paper.blackCollection, predicateDisabled));
    const FlipOptions inkRed{.predicate = predicateItemMultiUse(items.quillRed), .onComplete = checkMarks};
    const FlipOptions inkBlue{.predicate = predicateItemMultiUse(items.quillBlue), .onComplete = checkMarks};
    actionShowZoom(items.parchment, paper);
    for (std::size_t mark = 0; mark < paper.blackCollection.size(); ++mark) {
        actionFlip(paper.blackCollection[mark], paper.redCollection[mark], inkRed);
        actionFlip(paper.blackCollection[mark], paper.blueCollection[mark], inkBlue);
        actionFlip(paper.blueCollection[mark], paper.redCollection[mark], inkRed);
        actionFlip(paper.redCollection[mark], paper.blueCollection[mark], inkBlue);
    }

    // From the inked parchment the scanner casts the other statue.
    actionFlip(scanner.placeParchment, scanner.parchmentPlaced,
               {.predicate = predicateItem(items.parchmentCorrect), .onComplete = actionToggle({scanner.pushButton})});
    actionFlip(scanner.pushButton, scanner.compartment, {.onComplete = actionToggle({scanner.statue1})});
    actionTake(scanner.statue1, items.statue1);

    // Either gap takes either statue. All five, in order of height, release the keycard.
    for (InteractiveSprite& gap : shrine.missingBlockCollection) {
        actionFlip(gap, shrine.block2, {.predicate = predicateItem(items.statue1)});
        actionFlip(gap, shrine.block4, {.predicate = predicateItem(items.statue2)});
    }
    actionSwapInteraction(shrine.blockCollection, shrine.marker,
                          {.predicate = predicateMultiple(shrine.blockCollection, predicateEnabled),
                           .onComplete = actionToggle({shrine.solved, shrine.keycard})});
    actionTake(shrine.keycard, items.keycard);

    // With the three bars lifted off, the keycard opens the gate.
    for (InteractiveSprite& blocker : door.blockerCollection) {
        actionFlip(blocker);
    }
    const auto unbarred = predicateMultiple(door.blockerCollection, predicateDisabled);
    actionFlip(door.slot, {.predicate = predicateAnd({unbarred, predicateItem(items.keycard)}),
                           .onComplete = actionMultiple({actionPopScene(), actionToggle({main.door, main.openDoor})})});
    actionExit(main.openDoor);

    startRoom(main);
}

} // namespace varnholt
