// The part of the scripts' vocabulary that makes puzzles and steps series.

#include "varnholt/escapes/Room.h"
#include "varnholt/escapes/Series.h"
#include "varnholt/escapes/puzzles/CombinationLock.h"
#include "varnholt/escapes/puzzles/ConnectionPuzzle.h"
#include "varnholt/escapes/puzzles/ExchangePuzzle.h"
#include "varnholt/escapes/puzzles/Expansion.h"
#include "varnholt/escapes/puzzles/ItemSequence.h"
#include "varnholt/escapes/puzzles/KeypadConsole.h"
#include "varnholt/escapes/puzzles/LayerList.h"
#include "varnholt/escapes/puzzles/MemoryPuzzle.h"
#include "varnholt/escapes/puzzles/MultiCombinationLock.h"
#include "varnholt/escapes/puzzles/Pile.h"
#include "varnholt/escapes/puzzles/PlacementPuzzle.h"
#include "varnholt/escapes/puzzles/Places.h"
#include "varnholt/escapes/puzzles/RotationLock.h"
#include "varnholt/escapes/puzzles/RotationPuzzle.h"
#include "varnholt/escapes/puzzles/RotationSequence.h"
#include "varnholt/escapes/puzzles/SequenceLock.h"
#include "varnholt/escapes/puzzles/SlidingGrid.h"
#include "varnholt/escapes/puzzles/SpotDifference.h"
#include "varnholt/escapes/puzzles/SwapPuzzle.h"
#include "varnholt/util/Utility.h"

#include <numeric>

namespace varnholt {

namespace {

// Correctness is asked after every step, so onCorrect runs again each time a step ends on a
// correct state, not just the first time.
void executeIfCorrect(const Series& series, const Action& onCorrect) {
    if (series.correct()) {
        Utility::execute(onCorrect);
    }
}

} // namespace

// The series is held by reference and has to outlive the action. It is stepped before the check,
// so onCorrect depends on the new selection and not on the one that the player saw when tapping.
Action Room::actionSeriesNext(Series& series, Action onCorrect) {
    return [this, &series, onCorrect = std::move(onCorrect)] {
        series.next(*this);
        executeIfCorrect(series, onCorrect);
    };
}

Action Room::actionSeriesPrevious(Series& series, Action onCorrect) {
    return [this, &series, onCorrect = std::move(onCorrect)] {
        series.previous(*this);
        executeIfCorrect(series, onCorrect);
    };
}

// The target is fixed when the action is made. Running the action while that target is already
// selected still leads to the check, so onCorrect can run without a visible change.
Action Room::actionSeriesSet(Series& series, InteractiveSprite& target, Action onCorrect) {
    return [this, &series, &target, onCorrect = std::move(onCorrect)] {
        series.setSelected(*this, target);
        executeIfCorrect(series, onCorrect);
    };
}

// Compares addresses, so only the very same sprite counts as the selection, not one that looks
// alike.
Predicate Room::predicateSeriesSelection(const Series& series, const InteractiveSprite& selection) {
    return [&series, &selection] { return series.selected() == &selection; };
}

// The predicate is asked when the action runs, not when it is made, and a refusal leaves the
// elements where they are.
Action Room::actionShuffle(Sprites elements, ShuffleOptions options) {
    return [this, elements = std::move(elements), options = std::move(options)] {
        if (evaluatePredicate(options.predicate)) {
            // The seed of the options keeps several shuffles in one room apart: with a room seed
            // of 100, the seeds 0 and 1 deal from 100 and 101. Running the same action again uses
            // the same sum as long as the room seed stays the same.
            Places(elements).deal(roomSeed() + options.seed);
        }
    };
}

// Like the other puzzle methods below, this one only passes its arguments on to a puzzle made for
// this room. The rules of play are in the puzzle's class, so a change to them belongs there.
void Room::actionCombinationLock(const Sprites& locks, const SpriteTable& combinations, Action onSolved,
                                 CombinationOptions options) {
    create<CombinationLock>(*this, locks, combinations, std::move(onSolved), std::move(options));
}

// Takes a list of solutions in place of the single onSolved of actionCombinationLock, and a button
// besides.
void Room::actionMultiCombinationLock(const Sprites& locks, const SpriteTable& combinations, InteractiveSprite& button,
                                      std::vector<CombinationSolution> solutions, MultiCombinationOptions options) {
    create<MultiCombinationLock>(*this, locks, combinations, button, std::move(solutions), std::move(options));
}

void Room::actionSequenceLock(const Sprites& locks, std::vector<int> combinations, Action onSolved,
                              SequenceOptions options) {
    create<SequenceLock>(*this, locks, std::move(combinations), std::move(onSolved), std::move(options));
}

// Makes the same SequenceLock as actionSequenceLock. The type of the list selects the constructor:
// plain numbers come with one onSolved, while sequence solutions come without a separate action.
void Room::actionMultiSequenceLock(const Sprites& locks, std::vector<SequenceSolution> solutions,
                                   SequenceOptions options) {
    create<SequenceLock>(*this, locks, std::move(solutions), std::move(options));
}

void Room::actionItemSequence(InteractiveSprite& target, const Sprites& items, std::vector<int> combinations,
                              Action onSolved, ItemSequenceOptions options) {
    create<ItemSequence>(*this, target, items, std::move(combinations), std::move(onSolved), std::move(options));
}

// Cards and tables alternate, X before Y. Both pairs have the same types, so the compiler won't
// notice if a script swaps them.
void Room::actionMemory(const Sprites& cardsX, const SpriteTable& combinationsX, const Sprites& cardsY,
                        const SpriteTable& combinationsY, Action onSolved, MemoryOptions options) {
    create<MemoryPuzzle>(*this, cardsX, combinationsX, cardsY, combinationsY, std::move(onSolved), std::move(options));
}

// The two buttons and the lock have one type, so only their order tells them apart. The completion
// has no parameter of its own and travels in the options.
void Room::actionRotationLock(InteractiveSprite& leftButton, InteractiveSprite& rightButton, InteractiveSprite& lock,
                              int turns, std::vector<int> combinations, BindOptions options) {
    create<RotationLock>(*this, leftButton, rightButton, lock, turns, std::move(combinations), std::move(options));
}

void Room::actionRotationInteraction(const Sprites& elements, int turns, RotationOptions options) {
    create<RotationPuzzle>(*this, elements, turns, std::move(options));
}

// The buttons come as a list, and their order is passed on unchanged together with the sequence.
// Sorting or filtering the list on the way would change which button a position means.
void Room::actionRotationSequence(const Sprites& buttons, InteractiveSprite& rotatingElement, std::vector<int> sequence,
                                  BindOptions options) {
    create<RotationSequence>(*this, buttons, rotatingElement, std::move(sequence), std::move(options));
}

// This is the pattern puzzle with a table in which no number occurs twice.
void Room::actionSwapInteraction(const Sprites& elements, InteractiveSprite& marker, SwapOptions options) {
    // Every piece is a kind of its own.
    std::vector<int> kinds(elements.size());
    std::iota(kinds.begin(), kinds.end(), 0);
    actionSwapInteractionPattern(elements, marker, std::move(kinds), std::move(options));
}

// Here the script supplies the table itself. A number may occur more than once, which
// actionSwapInteraction never produces.
void Room::actionSwapInteractionPattern(const Sprites& elements, InteractiveSprite& marker,
                                        std::vector<int> correctTable, SwapOptions options) {
    create<SwapPuzzle>(*this, elements, marker, std::move(correctTable), std::move(options));
}

// The start comes before the solution. Both are lists of numbers, so a swapped pair still compiles
// and would set up the puzzle the wrong way round.
void Room::actionSwapInteractionAdjecent(const Sprites& elements, int lineElementCount, std::vector<int> startTable,
                                         std::vector<int> solutionTable, InteractiveSprite& marker,
                                         BindOptions options) {
    create<SlidingGrid>(*this, elements, lineElementCount, std::move(startTable), std::move(solutionTable), marker,
                        std::move(options));
}

void Room::actionConsoleInteraction(const Sprites& buttons, const SpriteTable& display, ConsoleOptions options) {
    create<KeypadConsole>(*this, buttons, display, std::move(options));
}

// Sources and destinations share a type as well, and only their order separates them.
void Room::actionConnectionInteraction(const Sprites& sources, const Sprites& destinations,
                                       const SpriteTable& connections, InteractiveSprite& marker, BindOptions options) {
    create<ConnectionPuzzle>(*this, sources, destinations, connections, marker, std::move(options));
}

void Room::actionExpand(InteractiveSprite& target, const Sprites& pieces, BindOptions options) {
    create<Expansion>(*this, target, pieces, std::move(options));
}

void Room::actionSpotDifference(const Sprites& spots, const Sprites& markers, BindOptions options) {
    create<SpotDifference>(*this, spots, markers, std::move(options));
}

void Room::actionExchangePuzzle(const Sprites& spots, const SpriteTable& individualElements,
                                const Sprites& itemCollection, Action onComplete, Predicate predicate) {
    // BindOptions has its predicate first, so the last two arguments change places here. The class
    // then gets the same kind of options as its neighbours.
    create<ExchangePuzzle>(*this, spots, individualElements, itemCollection,
                           BindOptions{std::move(predicate), std::move(onComplete)});
}

// Two lists and two single sprites of the same types follow each other here: the surrounding parts
// come before those on the pile, and the area comes before the marker.
void Room::actionPile(const Sprites& surroundingParts, const Sprites& partsOnPile, InteractiveSprite& pileArea,
                      InteractiveSprite& marker, BindOptions options) {
    create<Pile>(*this, surroundingParts, partsOnPile, pileArea, marker, std::move(options));
}

// Shares its class with actionPutSequence. The Target value tells the two apart, so a change to
// PlacementPuzzle affects both.
void Room::actionPutBackPieces(const Sprites& pieces, const Sprites& spots, const SpriteTable& placedPieces,
                               InteractiveSprite& marker, PlacementOptions options) {
    create<PlacementPuzzle>(*this, PlacementPuzzle::Target::OwnSpots, pieces, spots, placedPieces, marker,
                            std::move(options));
}

// The single spot is wrapped in a list of one, which lets both forms use the same constructor.
void Room::actionPutSequence(const Sprites& pieces, InteractiveSprite& spot, const SpriteTable& placedPieces,
                             InteractiveSprite& marker, PlacementOptions options) {
    create<PlacementPuzzle>(*this, PlacementPuzzle::Target::OneSpotInTurn, pieces, Sprites{spot}, placedPieces, marker,
                            std::move(options));
}

// Takes a predicate alone, as there is no completion to pass on.
void Room::actionListLayers(const Sprites& layers, InteractiveSprite& area, Predicate predicate) {
    create<LayerList>(*this, layers, area, std::move(predicate));
}

} // namespace varnholt
