#pragma once

#include "varnholt/escapes/Scripting.h"

namespace varnholt {

struct CombinationOptions {
    /// The first word of the "<name>.next" message.
    std::string name = "Combination";
    Predicate predicate;
    bool animate = false;
};

/// One of the settings that a multi-solution lock accepts.
struct CombinationSolution {
    /// The wanted state of each wheel.
    std::vector<int> positions;
    Action onSolved;
    Action onChangeTo;
    Action onChangeFrom;
};

struct MultiCombinationOptions {
    std::string name = "MultiCombination";
    Predicate predicate;
    bool animate = false;
};

struct SequenceSolution {
    /// Positions in the list of buttons.
    std::vector<int> presses;
    Action onSolved;
};

struct SequenceOptions {
    Predicate predicate;
    /// None, or one mark for each button, which flashes when it is pressed.
    Sprites blinks;
    double blinkTimeMultiplier = 1;
    bool blinkStayVisible = false;
};

struct ItemSequenceOptions {
    Predicate predicate;
    Action onFail;
};

struct MemoryOptions {
    std::string name = "Memory";
    Predicate predicate;
    /// A mismatch turns the pairs found so far face down again.
    bool hard = false;
};

struct RotationOptions {
    Predicate predicate;
    Action onComplete;
    int seed = 0;
    bool animate = true;
    /// How many positions of one full turn count as upright.
    int symmetryLevel = 1;
};

struct SwapOptions {
    Predicate predicate;
    Action onComplete;
    int seed = 0;
};

struct ShuffleOptions {
    Predicate predicate;
    int seed = 0;
};

struct ConsoleOptions {
    /// Without it the code is judged when its last place is filled.
    InteractiveSprite* ok = nullptr;
    InteractiveSprite* cancel = nullptr;
    InteractiveSprite* backspace = nullptr;
    InteractiveSprite* failIndicator = nullptr;
    InteractiveSprite* successIndicator = nullptr;
    Predicate predicate;
    Action onComplete;
};

struct PlacementOptions {
    Predicate predicate;
    Action onComplete;
    bool animate = true;
};

} // namespace varnholt
