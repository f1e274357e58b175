/*
 * Covers puzzles where something is put somewhere: links, items on spots, piles, pieces and
 * layers. Tap strings index the lists joined in the call, so the same digit means different
 * sprites in different tests. Several puzzles first let a wrong arrangement happen and then check
 * how it is undone. The expected strings show '#' for visible sprites, one group per row.
 */
#include "tests/engine/puzzles/PuzzleRoom.h"

namespace varnholt {
namespace {

using Placements = PuzzleRoom;

TEST_F(Placements, ConnectionsStayOneToOne) {
    const Sprites sources = row("source", "##");
    const Sprites destinations = row("destination", "##");
    // Rows are sources and columns destinations, so source 0 belongs to the second destination and
    // source 1 to the first.
    const SpriteTable links = table({".c", "c."});
    InteractiveSprite& marker = hidden("marker");
    room->actionConnectionInteraction(sources, destinations, links, marker, {.onComplete = onSolved});

    // A new link to a taken destination replaces the old one ("12"). Tapping a linked end cuts its
    // link, even with another end selected ("01"). Either end may come first ("31"), and tapping
    // the selected one again lets it go ("00"). The last step shows that a solved puzzle no longer
    // reacts.
    const std::pair<const char*, const char*> steps[] = {
        {"02", "#. .."}, {"12", ".. #."}, {"01", ".. .."},   {"31", ".. .#"},
        {"3", ".. .."},  {"00", ".. .."}, {"3012", ".# #."}, {"0", ".# #."},
    };
    for (const auto& [presses, expected] : steps) {
        tap(sources + destinations, presses);
        EXPECT_EQ(shown(links), expected) << presses;
        EXPECT_FALSE(marker.enabled());
    }
    EXPECT_EQ(solved, 1);
}

TEST_F(Placements, AnExpansionAndASearchEndWithTheirLastPiece) {
    InteractiveSprite& target = button("target");
    const SpriteTable parts = table({"...", "###", "..."});
    room->actionExpand(target, parts[0], {.onComplete = onSolved});
    room->actionSpotDifference(parts[1], parts[2], {.onComplete = onSolved});

    tap(target);
    // The second tap meets a difference that is already found and must not count again.
    tap(parts[1], "11");
    EXPECT_EQ(shown(parts), "#.. #.# .#.");
    rightClick(target);
    rightClick(parts[1][0]);
    EXPECT_EQ(shown(parts), "### ... ###");
    EXPECT_FALSE(target.enabled());
    EXPECT_EQ(solved, 2);

    // Lists of different length can't be paired, so the setup throws.
    EXPECT_THROW(room->actionSpotDifference(parts[0], {}), std::logic_error);
}

TEST_F(Placements, AFilledExchangeSpotGivesItsItemBackAndTakesNoOther) {
    const Sprites held = heldItems(2);
    const Sprites spots = row("spot", "##");
    const SpriteTable images = table({".c", "c."});
    room->actionExchangePuzzle(spots, images, held, onSolved);

    tap(held + spots, "02");
    EXPECT_EQ(shown(images), "#. ..");
    // Spot 0 returns item 0 but doesn't take item 1, which stays in hand. That is why the next
    // string can begin with the spot alone.
    tap(held + spots, "12");
    EXPECT_EQ(shown(images), ".. ..");
    EXPECT_EQ(room->inventory().items().size(), 2);
    tap(held + spots, "2 03 2");
    EXPECT_EQ(shown(images), ".# #.");
    EXPECT_EQ(solved, 1);
}

TEST_F(Placements, APileIsBuiltFromTheLastPartToTheFirst) {
    // The same half-built pile is finished once by the solver and once by hand; both must end in
    // the same state and stacking order.
    for (const bool bySolver : {false, true}) {
        newRoom();
        const Sprites loose = row("loose", "###");
        // The twins get a parent of their own, so child indices run from 0 to 2 with no other
        // sprite in between.
        auto& pile = main->emplaceChild<runtime::Sprite>();
        const Sprites twins = row("twin", "...", &pile);
        InteractiveSprite& area = button("area");
        InteractiveSprite& marker = hidden("marker");
        room->actionPile(loose, twins, area, marker, {.onComplete = onSolved});
        const Sprites parts = loose + Sprites{area};

        tap(parts, "3 03 213 23 3");
        // Parts go in even in the wrong order: 0 and 1 lie in the pile and 2 is loose, without
        // solving it.
        EXPECT_EQ(shown({loose, twins}), "..# ##.");
        EXPECT_EQ(marker.position(), loose[2].bounds().center());
        EXPECT_EQ(solved, 0);
        if (bySolver) {
            rightClick(area);
        } else {
            // Taps on the area with no part selected take parts off again; then 2, 1 and 0 go in,
            // in the required order.
            tap(parts, "333 23 13 03");
        }
        tap(area);
        EXPECT_EQ(solved, 1);
        EXPECT_EQ(shown({loose, twins}), "... ###");
        // The part put in last, 0, must lie on top, and the first, 2, at the bottom.
        EXPECT_EQ(pile.childIndex(twins[0]), 2);
        EXPECT_EQ(pile.childIndex(twins[2]), 0);
    }
}

TEST_F(Placements, MisplacedPiecesAllComeBack) {
    const Sprites pieces = row("piece", "##");
    const Sprites spots = row("spot", "##");
    const SpriteTable images = table({".c", "c."});
    room->actionPutBackPieces(pieces, spots, images, hidden("marker"), {.onComplete = onSolved});

    // A spot tapped before any piece is selected does nothing, so only piece 0 is in play for the
    // next tap.
    tap(pieces + spots, "20");
    EXPECT_THAT(messagesOf(spots[0]), testing::ElementsAre("Main.a0.show", "piece0.placed", "Main.piece0.hide",
                                                           "Main.marker0.hide", "Main.spot0.hide"));
    // The second piece fills the last spot. As the arrangement is wrong, both pieces and both
    // spots return and the images go, ready for another try.
    tap(pieces + spots, "123");
    EXPECT_EQ(shown({pieces, spots, images[0], images[1]}), "## ## .. ..");
    tap(pieces + spots, "0312");
    EXPECT_EQ(shown(images), ".# #.");
    EXPECT_EQ(solved, 1);
}

TEST_F(Placements, PiecesPutOnOneSpotShowInTheOrderOfPutting) {
    const Sprites pieces = row("piece", "##");
    InteractiveSprite& spot = button("spot");
    const SpriteTable images = table({".c", "c."});
    room->actionPutSequence(pieces, spot, images, hidden("marker"), {.onComplete = onSolved});

    // Image rows follow the order of putting and columns the pieces, so piece 1 has to go first.
    // The sequence 0, 1 is wrong and is taken back, after which piece 1 shows in the first row.
    tap(pieces + Sprites{spot}, "0212 12");
    EXPECT_EQ(shown(images), ".# ..");
    EXPECT_EQ(solved, 0);
    tap(pieces + Sprites{spot}, "02");
    EXPECT_EQ(solved, 1);
}

TEST_F(Placements, LayersComeBackWhenTheLastIsPeeledOff) {
    const Sprites layers = row("layer", "###");
    InteractiveSprite& area = button("area");
    room->actionListLayers(layers, area);
    // The third tap removes the last layer and restores all three at once, so an empty stack is
    // never seen.
    for (const char* expected : {".##", "..#", "###", ".##"}) {
        tap(area);
        EXPECT_EQ(shown(layers), expected);
    }
}

} // namespace
} // namespace varnholt
