#pragma once

#include "varnholt/escapes/puzzles/PressWindow.h"
#include "varnholt/escapes/puzzles/Puzzle.h"

namespace varnholt {

/// Buttons to be pressed in a given order. Only the latest presses count, so a mistake needs no undoing.
class SequenceLock : public Puzzle {
public:
    /// One sequence, which ends the lock.
    SequenceLock(Room& room, const Sprites& locks, std::vector<int> sequence, Action onSolved, SequenceOptions options);
    /// Several sequences, each of which fires whenever it is entered. Of two that end together the first in the list
    /// fires, and the presses so far are then forgotten.
    SequenceLock(Room& room, const Sprites& locks, std::vector<SequenceSolution> solutions, SequenceOptions options);

private:
    SequenceLock(Room& room, const Sprites& locks, std::vector<SequenceSolution> solutions, Action onSolved,
                 SequenceOptions options);

    void onButton(std::size_t button);
    void markPress(std::size_t button);

    std::vector<SequenceSolution> _solutions;
    PressWindow _window;
    Sprites _blinks;
    double _blinkTimeMultiplier;
    bool _blinkStayVisible;
};

} // namespace varnholt
