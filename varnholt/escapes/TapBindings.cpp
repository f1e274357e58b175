/*
 * Turns a release into runs of the handlers bound to the object and to those around it, innermost
 * first. bind connects to each object once; the innermost bound object then gathers the others
 * with targetsAround and passes each to tap. They share the flags for recording and stopping, so
 * an object's entry also serves the containers around it.
 */
#include "varnholt/escapes/TapBindings.h"

#include "varnholt/util/ScopedValue.h"
#include "varnholt/util/Utility.h"

#include <algorithm>

namespace varnholt {

TapBindings::TapBindings(runtime::DisplayObject& room, Listener listener)
    : _room(room), _listener(std::move(listener)) {}

void TapBindings::bind(InteractiveSprite& target, Action handler, ClickOptions options) {
    const auto [entry, isNew] = _targets.try_emplace(&target, Target{target});
    entry->second.bindings.push_back({std::move(handler), std::move(options)});
    // A second connection would run the whole chain again at each release.
    if (!isNew) {
        return;
    }
    target.released.connect(_lifetime, [this, &target](const runtime::PointerEvent& event) {
        // The release bubbles; the first bound object on its way serves them all.
        const auto targets = targetsAround(event.target);
        if (targets.empty() || &targets.front()->object != &target) {
            return;
        }
        const auto keptAlive = _room.shared_from_this();
        // Starts from the present value and restores it at the end. A tap set off by a handler
        // thus knows whether the outer one has its entry, and a mark made here does not last into
        // the next tap.
        const ScopedValue recorded(_isRecorded, _isRecorded);
        for (Target* reached : targets) {
            tap(*reached);
        }
    });
}

std::vector<TapBindings::Target*> TapBindings::targetsAround(const runtime::DisplayObject& object) {
    std::vector<Target*> targets;
    for (const auto* around = &object; around; around = around->parent()) {
        if (const auto found = _targets.find(around); found != _targets.end()) {
            targets.push_back(&found->second);
        }
    }
    return targets;
}

void TapBindings::tap(Target& target) {
    if (target.isBeingTapped) {
        return; // Redirects that lead in a circle.
    }
    const ScopedValue beingTapped(target.isBeingTapped, true);
    // Both hold for the tap as a whole, because one entry replays all of the bindings.
    const bool isRefused = std::ranges::any_of(
        target.bindings, [](const Binding& binding) { return binding.options.isPaused && binding.options.isPaused(); });
    const bool onlyRedirects = std::ranges::all_of(
        target.bindings, [](const Binding& binding) { return binding.options.redirectsToAnotherTarget; });

    // Bindings that a handler adds wait for the next tap. A handler that disables the object or
    // stops the room ends the loop before the next binding.
    const std::size_t count = target.bindings.size();
    for (std::size_t index = 0; index < count && target.object.enabled() && !_isStopped; ++index) {
        _listener.onUsed(target.object);
        if (isRefused) {
            continue;
        }
        // The entry is made before the first handler runs, so it precedes whatever that handler
        // sets off.
        if (index == 0 && !_isRecorded) {
            if (onlyRedirects) {
                _listener.onRedirect();
            } else {
                _isRecorded = true;
                _listener.onRecord(target.object);
            }
        }
        Utility::execute(target.bindings[index].handler);
    }
}

} // namespace varnholt
