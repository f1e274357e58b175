#pragma once

// The types in which room scripts are written. Wherever an action may be left out it does nothing, and a predicate
// that is left out holds.

#include "varnholt/export/objects/InteractiveSprite.h"

#include <functional>
#include <string>
#include <vector>

namespace varnholt {

using Action = std::function<void()>;
using Predicate = std::function<bool()>;
/// An action that wants to know which object was tapped.
using TargetAction = std::function<void(InteractiveSprite& target)>;

inline bool evaluatePredicate(const Predicate& predicate) {
    return !predicate || predicate();
}

inline constexpr auto ROOM_FINISHED = "roomFinished";

/// What most binders take. The predicate is asked after the tap has been heard and recorded.
struct BindOptions {
    Predicate predicate;
    Action onComplete;
};

struct ClickOptions {
    /// The tap is not recorded, since the one that it is passed on to will be.
    bool redirectsToAnotherTarget = false;
    /// While this answers yes the tap is heard, but neither recorded nor handled. A replay has no pauses, so it would
    /// accept a tap that play refused.
    std::function<bool()> isPaused;
};

struct MoveOptions {
    Predicate predicate;
    /// The scene below stays in view, dimmed.
    bool transparent = false;
    Action onComplete;
    Action onPop;
    bool disablesBackButton = false;
};

struct FlipOptions {
    Predicate predicate;
    Action onComplete;
    bool animated = true;
};

struct ExitOptions {
    Predicate predicate;
    Action onComplete;
    std::string exitEvent = ROOM_FINISHED;
};

struct ZoomOptions {
    Action onShow;
    Action onHide;
};

struct LineOptions {
    /// Whether the last line waits for a tap, as all the others do.
    bool tapToContinue = true;
    Action onComplete;
};

struct GateCase {
    Predicate predicate;
    Action action;
};

} // namespace varnholt
