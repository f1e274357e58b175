#pragma once

#include "varnholt/escapes/Scripting.h"

#include <deque>
#include <map>

namespace varnholt {

/// Runs what is bound to the objects of a room. However many bindings a tap sets off, on the object, on the containers
/// around it or through a redirect, replaying what was recorded for it sets off each of them once.
class TapBindings {
public:
    /// How the room takes part in a tap.
    struct Listener {
        /// Before each binding.
        TargetAction onUsed;
        /// Once, before the first handler.
        TargetAction onRecord;
        /// In place of onRecord, when the tap is only passed on.
        Action onRedirect;
    };

    /// The room is kept alive while one of its taps runs.
    TapBindings(runtime::DisplayObject& room, Listener listener);

    void bind(InteractiveSprite& target, Action handler, ClickOptions options);
    /// No further binding runs, not even of the tap that is under way.
    void stop() { _isStopped = true; }

private:
    struct Binding {
        Action handler;
        ClickOptions options;
    };
    struct Target {
        InteractiveSprite& object;
        /// A deque, since a running handler may bind.
        std::deque<Binding> bindings;
        bool isBeingTapped = false;
    };

    std::vector<Target*> targetsAround(const runtime::DisplayObject& object);
    void tap(Target& target);

    runtime::DisplayObject& _room;
    Listener _listener;
    std::map<const runtime::DisplayObject*, Target> _targets;
    /// Whether the tap that is under way, or one that redirected to it, has its entry.
    bool _isRecorded = false;
    bool _isStopped = false;
    runtime::Lifetime _lifetime;
};

} // namespace varnholt
