/*
 * Tests the stepping of a series, which keeps one sprite of a row shown, and the card-matching
 * puzzle. The series tests compare the hide, show and step messages in order. The memory tests
 * deal six cards and read only their fronts, where '#' means face up. A mismatch stays open for a
 * pause, so settling is what separates the state before from the state after.
 */
#include "tests/engine/puzzles/PuzzleRoom.h"
#include "varnholt/escapes/Series.h"

namespace varnholt {
namespace {

using testing::ElementsAre;
using SeriesSteps = PuzzleRoom;

TEST_F(SeriesSteps, WrapAndReportTheCorrectObject) {
    const Sprites looks = row("look", "c#.");
    auto& series = room->create<Series>("Look", looks);
    const Sprites buttons = row("button", "###");
    // The three buttons share one series, so each step starts where the previous button left it.
    room->actionUse(buttons[0], room->actionSeriesNext(series, onSolved));
    room->actionUse(buttons[1], room->actionSeriesPrevious(series, onSolved));
    room->actionUse(buttons[2], room->actionSeriesSet(series, looks[0], onSolved));

    EXPECT_THAT(messagesOf(buttons[0]), ElementsAre("Main.look1.hide", "Main.look2.show", "Look.next"));
    // Steps from look 2 past the end to look 0, the correct one, and so reports.
    tap(buttons, "0");
    EXPECT_EQ(solved, 1);
    EXPECT_THAT(messagesOf(buttons[1]), ElementsAre("Main.look0.hide", "Main.look2.show", "Look.previous"));
    EXPECT_TRUE(Room::predicateSeriesSelection(series, looks[2])());
    EXPECT_THAT(messagesOf(buttons[2]), ElementsAre("Main.look2.hide", "Main.look0.show", "Look.set"));
    EXPECT_EQ(solved, 2);
}

TEST_F(SeriesSteps, StartFromNothingStopAtTheEndsAndSwap) {
    const SpriteTable looks = table({"c.", ".#"});
    // Starts with nothing selected and doesn't wrap. An empty selection never counts as correct.
    Series first("First", looks[0], nullptr, false);
    Series second("Second", looks[1]);
    EXPECT_FALSE(Series::seriesCorrect({first}));

    first.previous(*room);
    // Already at the first look, so it is only shown afresh and no second "First.previous"
    // follows.
    first.previous(*room);
    EXPECT_THAT(messages, ElementsAre("Main.a0.show", "First.previous", "Main.a0.hide", "Main.a0.show"));
    // The positions change hands, not the sprites: `first` takes index 1 and `second` index 0,
    // each within its own row.
    first.swap(*room, second);
    EXPECT_EQ(shown(looks), ".# #.");
    // A sprite from another series isn't found in this one, so the selection becomes empty.
    first.setSelected(*room, looks[1][0]);
    EXPECT_EQ(first.selected(), nullptr);
}

class Memory : public PuzzleRoom {
protected:
    /// Cards 0, 1 and 2 pair with 3, 4 and 5.
    void deal(bool hard) {
        const Sprites cardsX = row("x", "###");
        const Sprites cardsY = row("y", "###");
        const SpriteTable facesX = table({"#.", "#.", "#."});
        const SpriteTable facesY = table({"#.", "#.", "#."});
        room->actionMemory(cardsX, facesX, cardsY, facesY, onSolved, {.hard = hard});
        cards = cardsX + cardsY;
        fronts = {facesX[0][1], facesX[1][1], facesX[2][1], facesY[0][1], facesY[1][1], facesY[2][1]};
    }

    Sprites cards;
    Sprites fronts;
};

TEST_F(Memory, APairStaysUpAndAMismatchTurnsBackAfterAPause) {
    deal(false);
    // Cards 0 and 3 match. Cards 1 and 2 lie on the same side and can't, and the tap on 4 comes
    // during their pause and is ignored.
    tap(cards, "03 12 4");
    EXPECT_EQ(shown(fronts), "####..");
    settle();
    EXPECT_EQ(shown(fronts), "#..#..");
    EXPECT_FALSE(cards[0].pointerEnabled());
    EXPECT_TRUE(cards[1].pointerEnabled());

    // An open card is not its own partner, and a found one is out of play.
    tap(cards, "1103");
    // With one card open the solver only logs and changes nothing; it works once that pair is
    // complete.
    rightClick(cards[0]);
    EXPECT_TRUE(log.contains("Memory: one card is opened."));
    EXPECT_EQ(shown(fronts), "##.#..");
    tap(cards, "4");
    rightClick(cards[2]);
    EXPECT_EQ(shown(fronts), "######");
    EXPECT_EQ(solved, 1);
}

TEST_F(Memory, InTheHardModeAMismatchUndoesThePairsFound) {
    deal(true);
    // The mismatch of 1 and 5 also turns the found pair 0 and 3 face down and makes them playable
    // again.
    tap(cards, "03 15");
    settle();
    EXPECT_EQ(shown(fronts), "......");
    EXPECT_TRUE(cards[0].pointerEnabled());
    tap(cards, "1425");
    EXPECT_EQ(solved, 0);
    // The pair is opened from the other side this time, so the order within a pair doesn't matter.
    tap(cards, "30");
    EXPECT_EQ(solved, 1);
}

} // namespace
} // namespace varnholt
