/*
 * Keeps the latest presses in a window as long as the longest sequence and compares its end with
 * the solutions after each press. Both public constructors lead to the private one, which checks
 * the data and binds the buttons. The form with one sequence makes `solve` the action of its only
 * solution, while the list form never calls `solve` itself and so goes on taking presses.
 */
#include "varnholt/escapes/puzzles/SequenceLock.h"

#include "varnholt/util/Assert.h"
#include "varnholt/util/Duration.h"
#include "varnholt/util/Utility.h"

#include <algorithm>

namespace varnholt {

namespace {

std::size_t longestOf(const std::vector<SequenceSolution>& solutions) {
    std::size_t longest = 0;
    for (const SequenceSolution& solution : solutions) {
        longest = std::max(longest, solution.presses.size());
    }
    return longest;
}

} // namespace

// The sequence is copied into the solution and moved only in the body, because the solver needs it
// too. `onSolved` becomes the completion that `solve` runs.
SequenceLock::SequenceLock(Room& room, const Sprites& locks, std::vector<int> sequence, Action onSolved,
                           SequenceOptions options)
    : SequenceLock(room, locks, {{sequence, [this, locks] { solve(locks); }}}, std::move(onSolved),
                   std::move(options)) {
    bindSolver(locks, [this, locks, sequence = std::move(sequence)] { tapInOrder(locks, sequence); });
}

SequenceLock::SequenceLock(Room& room, const Sprites& locks, std::vector<SequenceSolution> solutions,
                           SequenceOptions options)
    : SequenceLock(room, locks, std::move(solutions), Action(), std::move(options)) {}

SequenceLock::SequenceLock(Room& room, const Sprites& locks, std::vector<SequenceSolution> solutions, Action onSolved,
                           SequenceOptions options)
    : Puzzle(room, {std::move(options.predicate), std::move(onSolved)}), _solutions(std::move(solutions)),
      _window(longestOf(_solutions)), _blinks(std::move(options.blinks)),
      _blinkTimeMultiplier(options.blinkTimeMultiplier), _blinkStayVisible(options.blinkStayVisible) {
    // A press indexes `_blinks` directly, so there may be more marks than buttons but not fewer.
    Assert(_blinks.empty() || _blinks.size() >= locks.size(), "A button of a sequence lock has no mark.");
    for (const SequenceSolution& solution : _solutions) {
        Assert(isOrderOf(solution.presses, locks), "A sequence is empty or names a missing button.");
    }
    bindEach(locks, [this](std::size_t button) { onButton(button); });
}

void SequenceLock::onButton(std::size_t button) {
    _window.add(button);
    markPress(button);
    for (const SequenceSolution& solution : _solutions) {
        if (_window.endsWith(solution.presses)) {
            // Forgetting the presses keeps entries from overlapping: with the sequence 1 2 1, the
            // presses 1 2 1 2 1 fire at the third and not again at the fifth.
            _window.clear();
            Utility::execute(solution.onSolved);
            return;
        }
    }
}

void SequenceLock::markPress(std::size_t button) {
    if (_blinks.empty()) {
        return;
    }
    InteractiveSprite& mark = _blinks[button];
    if (!_blinkStayVisible) {
        flash(mark, Duration::sequenceBlink() * _blinkTimeMultiplier, mark.startAlpha());
        return;
    }
    for (InteractiveSprite& other : _blinks) {
        other.setEnabled(false);
    }
    mark.setEnabled(true);
}

} // namespace varnholt
