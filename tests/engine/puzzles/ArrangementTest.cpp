/*
 * Covers puzzles whose pieces are turned, swapped, shuffled or slid into place. Start layouts come
 * from a seed and are pinned to exact values, because a stored replay holds taps and not layouts:
 * a different deal would make the same taps mean something else. Positions are read back through
 * `order`, and the tests use a right click to let a puzzle solve itself.
 */
#include "tests/engine/puzzles/PuzzleRoom.h"

namespace varnholt {
namespace {

using testing::ElementsAre;

class Arrangements : public PuzzleRoom {
protected:
    /// For each place from the left, the position in `pieces` of the piece that stands there.
    static std::string order(const Sprites& pieces) {
        std::string places(pieces.size(), '?');
        for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
            places.at(static_cast<std::size_t>(pieces[piece].x() / SPACING)) = static_cast<char>('0' + piece);
        }
        return places;
    }
};

TEST_F(Arrangements, PiecesStartTurnedAsStoredReplaysExpect) {
    const std::tuple<int, int, std::string> cases[] = {
        {101, 4, "1232132033110123302000333"}, {3, 4, "032"}, {12, 8, "01742"}};
    for (const auto& [seed, turns, steps] : cases) {
        // The room's seed and the option's seed add up to the one in the table, so both must take
        // part in the result.
        newRoom(seed - 1);
        const Sprites pieces = row("piece", std::string(steps.size(), '#'));
        room->actionRotationInteraction(pieces, turns, {.onComplete = onSolved, .seed = 1});
        for (std::size_t piece = 0; piece < steps.size(); ++piece) {
            // Each digit counts steps: with 8 turns, 7 means 7 * 360 / 8 = 315 degrees.
            EXPECT_EQ(pieces[piece].rotation(), (steps[piece] - '0') * 360 / turns) << seed;
        }
        rightClick(pieces[0]);
        EXPECT_EQ(solved, 1);
    }
}

// The pieces start at 0, 270 and 180 degrees. Four taps take the last to 540, which counts as
// upright at symmetry level 2, but the middle one still stands at 270. Its next tap reaches 360
// and solves the puzzle, so the second "1" is ignored. Angles keep growing past 360 instead of
// wrapping.
TEST_F(Arrangements, ASymmetricPieceIsUprightHalfwayAndNeverTurnsBack) {
    newRoom(3);
    const Sprites pieces = row("piece", "###");
    room->actionRotationInteraction(pieces, 4, {.onComplete = onSolved, .symmetryLevel = 2});
    tap(pieces, "2222");
    EXPECT_EQ(solved, 0);
    tap(pieces, "11");
    settle();
    EXPECT_EQ(solved, 1);
    EXPECT_EQ(pieces[1].rotation(), 360);
    EXPECT_EQ(pieces[2].rotation(), 540);
}

TEST_F(Arrangements, ARotationSequenceLooksAtTheLatestPresses) {
    const Sprites buttons = row("button", "####");
    InteractiveSprite& needle = button("needle");
    room->actionRotationSequence(buttons, needle, {0, 2}, {.onComplete = onSolved});
    tap(buttons, "012");
    EXPECT_EQ(solved, 0);
    rightClick(buttons[0]);
    tap(buttons, "023");
    settle();
    EXPECT_EQ(solved, 1);
    // Button 2 of 4 points to 2 * 360 / 4 = 180; the last press, on button 3, would give 270 if it
    // still counted.
    EXPECT_EQ(needle.rotation(), 180);
}

TEST_F(Arrangements, PiecesAreDealtAsStoredReplaysExpect) {
    const std::pair<int, const char*> cases[] = {{101, "13420"}, {8, "41032"}, {10, "13240"}, {14, "24310"}};
    for (const auto& [seed, deal] : cases) {
        newRoom(seed);
        const Sprites pieces = row("piece", "#####");
        room->actionSwapInteraction(pieces, hidden("marker"), {.onComplete = onSolved});
        EXPECT_EQ(order(pieces), deal);
        // Leaves a piece selected, which must not disturb the solver. Five pieces need at most
        // four swaps, since the last one then stands right by itself.
        tap(pieces[3]);
        for (int pass = 0; pass < 4; ++pass) {
            rightClick(pieces[0]);
        }
        EXPECT_EQ(order(pieces), "01234");
        EXPECT_EQ(solved, 1);
    }
}

TEST_F(Arrangements, PiecesOfOneKindMayStandInEachOthersPlaces) {
    newRoom(8);
    const Sprites pieces = row("piece", "#####");
    const Sprites areas = row("area", ".....");
    for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
        // The hit areas are separate sprites and have to travel with their pieces, or taps would
        // land on the old places.
        pieces[piece].setHitArea(&areas[piece]);
    }
    InteractiveSprite& marker = hidden("marker");
    room->actionSwapInteractionPattern(pieces, marker, {1, 1, 2, 2, 2}, {.onComplete = onSolved});

    // The first tap selects piece 1; the next one, inside `messagesOf`, deselects it.
    tap(pieces, "1");
    EXPECT_THAT(messagesOf(pieces[1]), ElementsAre("Main.marker0.hide"));
    // The deal is "41032", so piece 0 is selected at place 2. Swapping it with piece 4 gives
    // "01432": places 2 to 4 hold pieces 4, 3 and 2, all of kind 2, and that counts as solved.
    tap(pieces, "0");
    EXPECT_EQ(marker.x(), 2 * SPACING);
    EXPECT_THAT(messagesOf(pieces[4]), ElementsAre("Main.swap.piece0.piece4", "Main.marker0.hide"));
    EXPECT_EQ(order(pieces), "01432");
    EXPECT_EQ(order(areas), "01432");
    EXPECT_EQ(solved, 1);
}

TEST_F(Arrangements, EachShuffleMovesThePiecesOnFromWhereTheyStand) {
    newRoom(8);
    const Sprites pieces = row("piece", "#####");
    room->actionShuffle(pieces, {.predicate = [] { return false; }})();
    const Action shuffle = room->actionShuffle(pieces);
    shuffle();
    EXPECT_EQ(order(pieces), "41032");
    // The same moves are applied again to the current layout: place 0 takes what stood at place 4,
    // which is now piece 2, and so on, turning "41032" into "21430".
    shuffle();
    EXPECT_EQ(order(pieces), "21430");
}

TEST_F(Arrangements, ATokenSlidesOnlyIntoAGapBesideIt) {
    // The sprites stand in one line; only the argument 3 makes them two rows of three, so
    // neighbours follow from indices and not from distances.
    const Sprites cells = row("cell", "######");
    InteractiveSprite& marker = hidden("marker");
    room->actionSwapInteractionAdjecent(cells, 3, {0, 0, 1, 0, 0, 2}, {3, 0, 0, 1, 3, 2}, marker,
                                        {.onComplete = onSolved});

    // A gap can't be selected; and neither the next row's start nor a diagonal is a neighbour.
    tap(cells, "1 52 34");
    settle();
    EXPECT_EQ(order(cells), "012345");

    // Three moves, none of which waits for the last to end.
    tap(cells, "143");
    EXPECT_EQ(solved, 1);
    settle();
    EXPECT_EQ(order(cells), "041235");
    EXPECT_EQ(marker.x(), cells[2].x());
    EXPECT_FALSE(marker.enabled());
}

} // namespace
} // namespace varnholt
