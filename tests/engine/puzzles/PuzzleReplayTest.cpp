/*
 * Plays a room full of puzzles and checks that its replay record brings a fresh copy of the room
 * to the same state. The fixture rebuilds one layout on demand, so a record taken from one build
 * can be loaded into the next and both compared. Random taps come from an engine with a fixed
 * seed, and counters note how often a puzzle's completion action ran. One test compares live play
 * with its replay, another feeds the room a long record made by hand, and the third checks what a
 * tap leaves behind while a puzzle pauses.
 */
#include "tests/engine/puzzles/PuzzleRoom.h"

#include <random>

namespace varnholt {
namespace {

class PuzzleReplays : public PuzzleRoom {
protected:
    // Can be called again within a test: it starts a new room, forgets the completions and gathers
    // the objects afresh. The random engine runs on, so a second build sees other taps.
    void buildEveryPuzzle() {
        newRoom();
        completions.clear();
        // Each call adds new sprites, so puzzles share names such as part0 but not the parts
        // themselves.
        const auto pair = [this] { return row("part", "##"); };
        const auto crossed = [this] { return table({".c", "c."}); };
        // The first face of each row shows and the second is the correct one, so neither part
        // starts out solved.
        const auto faces = [this] { return table({"#c", "#c"}); };
        // The id is taken when done() is called here, not when the action runs, so ids follow the
        // order of building: 0 is the combination lock, 3 the first memory. The puzzles built
        // without done() have no id.
        const auto done = [this] { return Action([this, id = puzzleCount++] { ++completions[id]; }); };
        puzzleCount = 0;

        room->actionCombinationLock(pair(), faces(), done(), {.animate = true});
        room->actionMultiCombinationLock(pair(), faces(), button("lever"), {{{1, 1}}});
        room->actionSequenceLock(pair(), {1, 0, 1}, done(), {.blinks = row("mark", "..")});
        room->actionMultiSequenceLock(pair(), {{{0, 0}}, {{1}}},
                                      {.blinks = row("mark", ".."), .blinkStayVisible = true});
        room->actionItemSequence(button("altar"), heldItems(2), {1, 0}, done());
        room->actionMemory(pair(), faces(), pair(), faces(), done());
        room->actionMemory(pair(), faces(), pair(), faces(), done(), {.hard = true});
        room->actionRotationLock(button("left"), button("right"), button("dial"), 4, {2, 1}, {.onComplete = done()});
        room->actionRotationInteraction(pair(), 3, {.onComplete = done()});
        room->actionRotationSequence(pair(), button("needle"), {1, 0, 1}, {.onComplete = done()});
        room->actionSwapInteraction(row("piece", "###"), hidden("marker"), {.onComplete = done()});
        room->actionSwapInteractionAdjecent(row("cell", "####"), 2, {1, 0, 0, 2}, {2, 3, 3, 1}, hidden("marker"),
                                            {.onComplete = done()});
        room->actionConsoleInteraction(
            pair(), crossed(),
            {.failIndicator = &hidden("red"), .successIndicator = &hidden("green"), .onComplete = done()});
        room->actionConsoleInteraction(
            pair(), crossed(),
            {.ok = &button("ok"), .cancel = &button("cancel"), .backspace = &button("back"), .onComplete = done()});
        room->actionConnectionInteraction(pair(), pair(), crossed(), hidden("marker"), {.onComplete = done()});
        room->actionExpand(button("target"), row("piece", ".."), {.onComplete = done()});
        room->actionSpotDifference(pair(), row("ring", ".."), {.onComplete = done()});
        room->actionExchangePuzzle(pair(), crossed(), heldItems(2), done());
        room->actionPile(pair(), row("twin", "..", &main->emplaceChild<runtime::Sprite>()), button("pile"),
                         hidden("marker"), {.onComplete = done()});
        room->actionPutBackPieces(pair(), pair(), crossed(), hidden("marker"), {.onComplete = done()});
        room->actionPutSequence(pair(), button("spot"), crossed(), hidden("marker"), {.onComplete = done()});
        room->actionListLayers(pair(), button("area"));
        // Gathered last, so that it holds the parts of all the puzzles above, hidden ones
        // included.
        reachable = main->allObjects() + items->allObjects();
        settle();
    }

    /// What a player would see and could tap, once everything has come to rest.
    std::vector<std::string> look() {
        settle();
        std::vector<std::string> objects;
        for (const InteractiveSprite& object : main->allObjects()) {
            // A hidden object keeps its place in the list but not its position or angle, so where
            // it rests out of sight can't fail a comparison.
            objects.push_back(!object.visible() ? "hidden"
                                                : fmt::format("{} at {:.1f} turned {:.1f}, alpha {:.1f}, taps {}",
                                                              object.name(), object.x(), object.rotation(),
                                                              object.alpha(), object.pointerEnabled()));
        }
        return objects;
    }

    InteractiveSprite& anyObject() { return reachable[random() % reachable.size()]; }

    Sprites reachable;
    // Each test gets a new fixture and so starts from seed 1, which makes a failing run
    // repeatable.
    std::mt19937 random{1};
    int puzzleCount = 0;
    // A puzzle that never completed has no entry and reads as 0.
    std::map<int, int> completions;
};

TEST_F(PuzzleReplays, ATapDuringAPauseIsHeardButNotRecorded) {
    const Sprites keys = row("key", "##");
    room->actionConsoleInteraction(keys, table({".c"}));
    const Sprites cards = row("card", "##");
    room->actionMemory(cards, table({"#.", "#."}), row("partner", "##"), table({"#.", "#."}), {});
    // Key 0 is the wrong one, since the row .c makes 1 correct. These taps put both puzzles into
    // the pause that the next taps fall in.
    tap(keys, "0");
    tap(cards, "01");

    const auto record = room->replay();
    messages.clear();
    tap(keys, "1");
    tap(cards, "0");
    EXPECT_THAT(messages, testing::ElementsAre("Main.key1.used.emptyHanded", "Main.card0.used.emptyHanded"));
    EXPECT_EQ(room->replay(), record);
}

TEST_F(PuzzleReplays, HastyPlayResumesExactlyAsItWasLeft) {
    for (const int taps : {300, 1000, 3000}) {
        buildEveryPuzzle();
        for (int count = 0; count < taps; ++count) {
            tap(anyObject());
            // So that most taps fall into another's tween, and many into a pause.
            if (count % 100 == 0) {
                advance(0.2);
            }
        }
        // This has to come before the two copies below: it settles the room, and a puzzle may
        // still complete meanwhile.
        const auto played = look();
        const auto completed = completions;
        const auto record = room->replay();

        // Rebuilding clears the completions, so those compared below come from the replay alone.
        buildEveryPuzzle();
        room->loadFromReplay(record);
        EXPECT_THAT(look(), testing::ContainerEq(played));
        EXPECT_EQ(completions, completed);
        EXPECT_EQ(room->replay(), record);
    }
}

TEST_F(PuzzleReplays, RandomTapsNeverFailAndCompleteEveryPuzzleOnce) {
    buildEveryPuzzle();
    std::vector<std::uint8_t> record = room->replay();
    for (int count = 0; count < 100000; ++count) {
        const InteractiveSprite& object = anyObject();
        // A tap is two bytes, the document and the object's index in it: item 4 adds 2, 4. The
        // cast keeps indexes only up to 255.
        record.push_back(object.documentName() == "Items" ? 2 : 3);
        record.push_back(static_cast<std::uint8_t>(object.index()));
    }
    room->loadFromReplay(record);

    EXPECT_FALSE(log.contains("Replay click has failed"));
    for (int puzzle = 0; puzzle < puzzleCount; ++puzzle) {
        // A 0 would mean that the taps never solved the puzzle, a 2 that its action ran again
        // after it was solved.
        EXPECT_EQ(completions[puzzle], 1) << "puzzle " << puzzle;
    }
}

} // namespace
} // namespace varnholt
