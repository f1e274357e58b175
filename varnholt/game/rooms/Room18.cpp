#include "varnholt/game/rooms/Room18.h"

#include "documents/engine.h"
#include "documents/rooms/Room18.h"
#include "varnholt/game/GameMain.h"

#include <utility>

namespace varnholt {
namespace {

constexpr int DIAL_STEPS = 10;

} // namespace

Room18::Room18(PackagePtr packageBacking, int seed) : Room(std::move(packageBacking), seed, true) {
    setSoundHandlers({SoundsRoom18(), SoundsCommon()});

    auto& items = createScene<Room18Items>();
    auto& main = createScene<Room18Main>();
    auto& window = createScene<Room18Window>();
    auto& table = createScene<Room18Table>();
    auto& paperZoom = createScene<Room18PaperZoom>();
    auto& painting = createScene<Room18Painting>();
    auto& fax = createScene<Room18Fax>();
    auto& diplomas = createScene<Room18Diplomas>();
    auto& bookZoom = createScene<Room18BookZoom>();
    auto& books = createScene<Room18Books>();
    auto& aquarium = createScene<Room18Aquarium>();

    // The bars come in two bundles and the pistol unloaded; the printout and the book are read in the hand.
    actionCombination(items.bars1, items.bars2, items.bars);
    actionCombination(items.bullets, items.pistol, items.pistolBullets);
    actionShowZoom(items.hint, paperZoom);
    actionShowZoom(items.book, bookZoom);

    // The bookcase is too dark to search until the curtain is drawn.
    actionMove(main.window, window);
    actionMove(main.table, table);
    actionMove(main.painting, painting);
    actionMove(main.diplomas, diplomas);
    actionMove(main.books, books, {.predicate = predicateEnabled(main.curtainMoved)});
    actionMove(main.aquarium, aquarium);

    // The loaded pistol opens the doors.
    actionFlip(main.doorsLocked, main.doorsUnlocked, {.predicate = predicateItem(items.pistolBullets)});
    actionExit(main.doorsUnlocked);

    // Half of the bars lie on the sill.
    actionTake(window.bars1, items.bars1);
    actionFlip(window.curtain, window.curtainMoved, {.onComplete = actionEnable({window.books})});
    actionMove(window.books, books);

    // The desk hides the card for the book, and a knife.
    actionFlip(table.papers, table.papersMoved, {.onComplete = actionToggle({table.bookPaper})});
    actionTake(table.bookPaper, items.bookPaper);
    actionFlip(table.drawer, table.drawerOpened, {.onComplete = actionToggle({table.knife})});
    actionTake(table.knife, items.knife);
    actionMove(table.fax, fax);
    actionTake(table.hint, items.hint);

    // Behind the painting and the wallpaper, a safe holds the bullets and the other bars.
    actionFlip(painting.takeDown, painting.paintingDown, {.onComplete = actionToggle({painting.cut})});
    actionFlip(painting.cut, painting.wallpaperCut,
               {.predicate = predicateItem(items.knife),
                .onComplete = actionToggle({painting.inner, painting.left, painting.right})});
    actionRotationLock(painting.left, painting.right, painting.inner, DIAL_STEPS, {4, 2, 9, 7},
                       {.onComplete = actionToggle({painting.safeOpen, painting.bullets, painting.bars2})});
    actionTake(painting.bullets, items.bullets);
    actionTake(painting.bars2, items.bars2);

    // The keys 5 4 5 9 make the fax print the order of the bars.
    actionSequenceLock(fax.buttonCollection, {4, 3, 4, 8},
                       actionMultiple({actionPopScene(), actionToggle({table.fax, table.hint})}),
                       {.blinks = fax.blinkCollection});

    // The scarab sits among the diplomas.
    actionDiamond(GameMain::DIAMOND_18, diplomas.diamond);

    // The card, laid into the book, picks out the dial's code.
    actionFlip(bookZoom.putPaper, bookZoom.paperPut, {.predicate = predicateItem(items.bookPaper)});

    // The button behind the book uncovers the second safe, which the piled bars open.
    actionTake(books.book, items.book, {.onComplete = actionToggle({books.button})});
    actionFlip(books.button, books.bookcaseMoved, {.onComplete = actionToggle({books.putBars})});
    actionFlip(books.putBars, books.pileArea,
               {.predicate = predicateItem(items.bars),
                .onComplete = actionToggle(Flippables{books.pile} + books.barCollection)});
    actionPile(books.barCollection, books.pile_bCollection, books.pileArea, books.marker,
               {.onComplete = actionToggle({books.safeOpen, books.pistol})});
    actionTake(books.pistol, items.pistol);

    // Each fish, when fed, gives half of the fax's code.
    const auto feed = [&](InteractiveSprite& half, InteractiveSprite& fish, InteractiveSprite& otherFish) {
        actionUse(half, actionEnable({fish}),
                  {.predicate = predicateItemMultiUse(items.food), .onComplete = actionDisable({otherFish})});
    };
    actionTake(aquarium.food, items.food);
    feed(aquarium.feedLeft, aquarium.fishLeft, aquarium.fishRight);
    feed(aquarium.feedRight, aquarium.fishRight, aquarium.fishLeft);

    startRoom(main);
}

} // namespace varnholt
