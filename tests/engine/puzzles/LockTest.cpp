/*
 * Covers locks opened by wheels, press sequences, items, a dial or a keypad. The tests write taps
 * as digit strings that index the list of sprites, with spaces only grouping them, and read
 * displays back as '#' for shown and '.' for hidden. In a table, 'c' marks the correct state and
 * starts hidden. Most tests go on tapping after the solution, because a solved lock must report
 * once and then stay as it is.
 */
#include "tests/engine/puzzles/PuzzleRoom.h"

namespace varnholt {
namespace {

using testing::ElementsAre;
using Locks = PuzzleRoom;

TEST_F(Locks, ACombinationOpensOnceWhenEveryWheelIsCorrect) {
    const Sprites wheels = row("wheel", "##");
    const SpriteTable states = table({"c.#", "#.c"});
    bool isAllowed = false;
    room->actionCombinationLock(wheels, states, onSolved, {.name = "Safe", .predicate = [&] { return isAllowed; }});

    // The predicate also holds back the solver, so nothing moves while it returns false.
    rightClick(wheels[0]);
    EXPECT_EQ(shown(states), "..# #..");
    isAllowed = true;
    // The wheel wraps from state 2 to 0, its correct state. The second wheel is still wrong, so
    // the lock stays shut.
    EXPECT_THAT(messagesOf(wheels[0]), ElementsAre("Safe.next", "Main.a2.hide", "Main.a0.show"));
    EXPECT_EQ(solved, 0);
    rightClick(wheels[0]);
    // The right click has solved the lock already; another step of wheel 0 would show as "Main.a1"
    // in the display.
    tap(wheels, "0111");
    EXPECT_EQ(shown(states), "#.. ..#");
    EXPECT_EQ(solved, 1);
    EXPECT_FALSE(wheels[0].pointerEnabled());
}

TEST_F(Locks, AMultiCombinationReportsEachSolutionAgainAndAgain) {
    const Sprites wheels = row("wheel", "##");
    InteractiveSprite& lever = button("lever");
    std::string calls;
    const auto note = [&](const char* text) { return [&calls, text] { calls += text; }; };
    // The lever fires a combination's first callback on each pull, while the other two run when
    // the wheels enter or leave it.
    room->actionMultiCombinationLock(
        wheels, table({"#.", "#."}), lever,
        {{{1, 0}, note("A "), note("toA "), note("fromA ")}, {{1, 1}, note("B "), note("toB ")}});
    // From (0, 0) the lever does nothing. Wheel 0 enters A, the lever fires it twice, wheel 1
    // leaves A for B, and after one pull wheel 1 goes back to A.
    tap(wheels + Sprites{lever}, "20221212");
    EXPECT_EQ(calls, "toA A A fromA toB B toA A ");
}

TEST_F(Locks, ASequenceLooksAtTheLatestPressesAndEndsForGood) {
    // Only the latest five presses count: "420143" ends in 20143 and opens, while "201443" ends in
    // 01443 and doesn't. In the third case the code comes twice but may open only once.
    const std::pair<const char*, int> cases[] = {{"420143", 1}, {"201443", 0}, {"2014320143", 1}};
    for (const auto& [presses, expected] : cases) {
        newRoom();
        const Sprites buttons = row("button", "#####");
        room->actionSequenceLock(buttons, {2, 0, 1, 4, 3}, onSolved);
        tap(buttons, presses);
        EXPECT_EQ(solved, expected) << presses;
        rightClick(buttons[0]);
        EXPECT_EQ(solved, 1) << presses;
    }
}

TEST_F(Locks, OfSeveralSequencesTheFirstMatchFiresAndUsesUpThePresses) {
    const Sprites buttons = row("button", "###");
    const Sprites marks = row("mark", "...");
    std::string fired;
    room->actionMultiSequenceLock(
        buttons,
        {{{1, 2}, [&] { fired += 'A'; }}, {{0, 1, 2}, [&] { fired += 'B'; }}, {{0, 0, 0}, [&] { fired += 'C'; }}},
        {.blinks = marks, .blinkStayVisible = true});
    // After 0, 1, 2 both A and B fit, and A wins as the first listed. That uses up the presses, so
    // three zeros fire C and two are left over.
    tap(buttons, "01200000");
    EXPECT_EQ(fired, "AC");
    // One more zero completes the leftover pair and fires C again. The mark of the last button
    // pressed, 1, stays visible.
    tap(buttons, "01");
    EXPECT_EQ(fired, "ACC");
    EXPECT_EQ(shown(marks), ".#.");
}

TEST_F(Locks, AnItemSequenceStartsOverAtAWrongItemAndTakesAllAtTheEnd) {
    const Sprites held = heldItems(3);
    InteractiveSprite& altar = button("altar");
    int failures = 0;
    room->actionItemSequence(altar, {held[0], held[1]}, {1, 0, 1}, onSolved, {.onFail = [&] { ++failures; }});
    const Sprites parts = held + Sprites{altar};

    // An empty hand and the unlisted item 2 are no failures. Item 1 is right once; the second time
    // item 0 was due, so that is the single failure.
    tap(parts, "3 23 13 13");
    EXPECT_EQ(failures, 1);
    // Nothing is taken on a failure: all three items are held, with item 1 last.
    EXPECT_EQ(room->inventory().items().indexOf(held[1]), 2);
    tap(parts, "13 03");
    EXPECT_EQ(solved, 0);
    rightClick(altar);
    EXPECT_EQ(solved, 1);
    // Both listed items are gone, and only the unlisted one remains.
    EXPECT_EQ(room->inventory().items().size(), 1);
}

// On this ten-step dial, right taps lower the digit and left taps raise it. For 4-2-9-7: six right
// from 0 give 4, eight left give 2, three right give 9, eight left give 7. Position 0 is written
// as 10 in a code, and a reversal is what confirms a digit before the last.
TEST_F(Locks, ADialTakesItsDigitsByReversing) {
    struct Case {
        std::vector<int> code;
        /// Runs of right (positive) and left taps. The very last tap opens the lock, without turning the dial.
        std::vector<int> runs;
        // Net taps times 36 degrees, leaving out the last: 6 - 8 + 3 - 7 = -6, so -216.
        double rotation;
    };
    const Case cases[] = {
        {{4, 2, 9, 7}, {6, -8, 3, -8}, -216},
        {{3}, {7}, 216},
        {{1}, {-1}, 0},
        {{10}, {10}, 324},
        // A wrong reversal after two good ones, and then the whole code again.
        {{4, 2, 9, 7}, {6, -8, 2, -1, 7, -8, 3, -8}, -216},
    };
    for (const auto& [code, runs, rotation] : cases) {
        newRoom();
        const Sprites buttons = row("button", "##");
        InteractiveSprite& dial = button("dial");
        room->actionRotationLock(buttons[0], buttons[1], dial, 10, code, {.onComplete = onSolved});
        for (const int run : runs) {
            for (int taps = 0; taps < std::abs(run); ++taps) {
                // Checked before each tap, so a lock that opens early fails here and not at the
                // end.
                EXPECT_EQ(solved, 0);
                tap(buttons[run > 0 ? 1 : 0]);
            }
        }
        tap(buttons, "0101");
        settle();
        EXPECT_EQ(solved, 1) << testing::PrintToString(runs);
        EXPECT_DOUBLE_EQ(dial.rotation(), rotation);
    }
}

TEST_F(Locks, AKeypadHoldsAWrongCodeForAPauseAndStaysLitAfterTheRightOne) {
    const Sprites keys = row("key", "###");
    const SpriteTable display = table({"..c", "c.."});
    const Sprites lights = row("light", "..");
    std::vector<Echo*> echoes;
    for (InteractiveSprite& light : lights) {
        echoes.push_back(&main->echo({.name = light.name() + "Echo", .alpha = 0.5}, "Main." + light.name(), true));
        light.addEcho(*echoes.back());
    }
    room->actionConsoleInteraction(
        keys, display, {.failIndicator = &lights[0], .successIndicator = &lights[1], .onComplete = onSolved});

    // The code is 2 then 0, so this fills the display wrongly. The 2 tapped during the pause is
    // dropped and doesn't start the next entry.
    tap(keys, "11");
    advance(0.5);
    tap(keys, "2");
    EXPECT_EQ(shown(display), ".#. .#.");
    EXPECT_EQ(shown(lights), "#.");
    advance(0.1);
    EXPECT_TRUE(echoes[0]->visible());
    EXPECT_GT(lights[0].alpha(), 0);
    EXPECT_DOUBLE_EQ(echoes[0]->alpha(), lights[0].alpha() / 2) << "an echo blinks with its lamp";
    // The pause has now run 0.65 seconds, and the display is cleared by then.
    advance(0.05);
    EXPECT_EQ(shown(display), "... ...");

    // The right code opens the lock at its second key, so the 1 leaves the display unchanged.
    tap(keys, "201");
    settle();
    EXPECT_EQ(solved, 1);
    EXPECT_EQ(shown(display), "..# #..");
    EXPECT_FALSE(lights[0].visible());
    EXPECT_TRUE(lights[1].visible());
    EXPECT_EQ(lights[1].alpha(), 1);
    EXPECT_FALSE(echoes[0]->visible());
    EXPECT_TRUE(echoes[1]->visible());
    // Once the blinking ends, the echo is back at its own alpha, not at the lamp's.
    EXPECT_EQ(echoes[1]->alpha(), 0.5);
}

TEST_F(Locks, AKeypadWithCommandKeysIsJudgedOnlyAtOk) {
    const Sprites keys = row("key", "##");
    const Sprites commands = row("command", "###");
    const SpriteTable display = table({".c", "c.", ".."});
    room->actionConsoleInteraction(
        keys, display, {.ok = &commands[0], .cancel = &commands[1], .backspace = &commands[2], .onComplete = onSolved});

    // Three places take three presses; the fourth and fifth are ignored and don't push the first
    // out.
    tap(keys, "00001");
    EXPECT_EQ(shown(display), "#. #. #.");
    // Cancel empties the display, and backspace then finds nothing to remove.
    tap(commands, "12");
    tap(keys, "101");
    // Removes the surplus third key, which leaves the right code, 1 and 0. It still isn't judged
    // until OK is pressed.
    tap(commands, "2");
    EXPECT_EQ(solved, 0);
    tap(commands, "02");
    EXPECT_EQ(solved, 1);
    EXPECT_EQ(shown(display), ".# #. ..");
}

} // namespace
} // namespace varnholt
