// The part of the scripts' vocabulary that binds a behaviour to taps.

#include "runtime/Runtime.h"
#include "varnholt/escapes/Inventory.h"
#include "varnholt/escapes/ItemEffects.h"
#include "varnholt/escapes/Room.h"
#include "varnholt/escapes/SceneStack.h"
#include "varnholt/escapes/TapBindings.h"
#include "varnholt/util/Assert.h"
#include "varnholt/util/Duration.h"
#include "varnholt/util/Utility.h"

namespace varnholt {
namespace {

constexpr double CLOSE_UP_ZOOM = 3;
constexpr double EXIT_ZOOM = 2;

ZoomRecord zoomTowards(const InteractiveSprite& target, double scale) {
    const runtime::Point center = tapRegionCenter(target);
    return ZoomRecord::makeCenteredRecord(center.x, center.y, scale, Configuration::sceneWidth,
                                          Configuration::sceneHeight);
}

// The target is held by reference, so it has to outlive the action. The result is a plain Action,
// which lets the overloads for target actions reuse the others.
Action withTarget(TargetAction action, InteractiveSprite& target) {
    return [action = std::move(action), &target] { Utility::execute(action, target); };
}

} // namespace

ZoomRecord Room::closeUpZoom(const InteractiveSprite& target) {
    return zoomTowards(target, CLOSE_UP_ZOOM);
}

// The tap behaviours below all end here, by way of actionUse or directly. Item zooms and
// combinations go to the inventory instead.
void Room::assignClickEvent(InteractiveSprite& clickTarget, Action handler, ClickOptions options) {
    _bindings->bind(clickTarget, std::move(handler), std::move(options));
}

// The device is asked once, while the room is being set up. Without a debugger the callback is
// dropped and nothing is connected.
void Room::debugTrigger(InteractiveSprite& sprite, Action callback) {
    if (runtime::device().isDebugger) {
        sprite.secondaryClicked.connect(
            [callback = std::move(callback)](const runtime::PointerEvent&) { Utility::execute(callback); });
    }
}

// One check of the predicate at the time of the tap covers both the action and onComplete, which
// run in that order.
void Room::actionUse(InteractiveSprite& area, Action action, BindOptions options) {
    assignClickEvent(area,
                     actionMultiple({std::move(action), std::move(options.onComplete)}, std::move(options.predicate)));
}

void Room::actionUse(InteractiveSprite& area, TargetAction action, BindOptions options) {
    actionUse(area, withTarget(std::move(action), area), std::move(options));
}

// The area is hidden first and the caller's action runs as the completion, so the action already
// finds the area disabled.
void Room::actionRemove(InteractiveSprite& area, Action action, Predicate predicate) {
    actionUse(area, actionDisable({area}), {.predicate = std::move(predicate), .onComplete = std::move(action)});
}

void Room::actionRemove(InteractiveSprite& area, TargetAction action, Predicate predicate) {
    actionRemove(area, withTarget(std::move(action), area), std::move(predicate));
}

// The close-up is noted while binding, whether or not the predicate ever lets the player in.
void Room::actionMove(InteractiveSprite& target, IDocument& scene, MoveOptions options) {
    _closeUps.push_back({&target, &scene, options.transparent});
    // The predicate and onComplete are moved out before push copies the options. The copy is used
    // only for the fields that remain.
    BindOptions binding{std::move(options.predicate), std::move(options.onComplete)};
    const auto push = [this, &target, &scene, options] {
        _sceneStack->push(scene, {.transparent = options.transparent,
                                  .below = closeUpZoom(target),
                                  .popCallback = options.onPop,
                                  .disablesBackButton = options.disablesBackButton});
    };
    actionUse(target, push, std::move(binding));
}

// A tap hides the target, then shows newTarget, then runs the caller's onComplete. The predicate
// in the options guards all three.
void Room::actionFlip(InteractiveSprite& target, IFlippable& newTarget, FlipOptions options) {
    const auto show = [this, &newTarget, animated = options.animated] {
        changeEnabledState(newTarget, true, animated);
    };
    options.onComplete = actionMultiple({show, std::move(options.onComplete)});
    actionFlip(target, std::move(options));
}

// This goes through actionUse and not actionRemove, because actionDisable offers no way to pass on
// the choice of animation.
void Room::actionFlip(InteractiveSprite& target, FlipOptions options) {
    const auto hide = [this, &target, animated = options.animated] { changeEnabledState(target, false, animated); };
    actionUse(target, hide, {std::move(options.predicate), std::move(options.onComplete)});
}

// With the targets A, B and C, a tap on A hides it and shows B, and a tap on B hides it, shows C
// and runs onComplete. C gets no handler here. Each step asks its own copy of the predicate.
void Room::actionFlipMultiple(const Sprites& targets, const BindOptions& options) {
    // With a single target the loop would bind nothing, and onComplete could never run.
    Assert(targets.size() >= 2, "A chain of flips needs two objects at least.");
    for (std::size_t next = 1; next < targets.size(); ++next) {
        const auto showNext = [this, &shown = targets[next]] { changeEnabledState(shown, true, false); };
        const bool isLast = next + 1 == targets.size();
        actionRemove(targets[next - 1], actionMultiple({showNext, isLast ? options.onComplete : Action()}),
                     options.predicate);
    }
}

// The target is already hidden when take runs, because actionRemove puts the action after the
// hiding.
void Room::actionTake(InteractiveSprite& target, InteractiveSprite& itemToAdd, BindOptions options) {
    const auto take = [this, &target, &itemToAdd, onComplete = std::move(options.onComplete)] {
        // Measured first, since onComplete may close the target's scene.
        const runtime::Point start = flightStart(target);
        _inventory->addItem(itemToAdd);
        Utility::execute(onComplete);
        // The completion may have disposed of the room or used up the item, so both are checked
        // again before the flight. The disposal is tested first, ahead of any use of the
        // inventory.
        if (!_wasDisposed && _inventory->hasItem(itemToAdd)) {
            flyItem(itemToAdd, start, *this, _inventory->scaleX());
        }
    };
    actionRemove(target, take, std::move(options.predicate));
}

// The message goes out before finishRoom, and the caller's onComplete runs after it. The exit
// event "garden" is announced as "room.exit.garden".
void Room::actionExit(InteractiveSprite& target, ExitOptions options) {
    const auto leave = [this, &target, exitEvent = std::move(options.exitEvent)] {
        emitMessage("room.exit." + exitEvent);
        if (Duration::lowCostAnimationEnabled()) {
            _sceneStack->zoomIn(zoomTowards(target, EXIT_ZOOM));
        }
        finishRoom(exitEvent);
    };
    actionUse(target, leave, {std::move(options.predicate), std::move(options.onComplete)});
}

// The other target receives a release as if it had been tapped, so its own handlers decide what
// happens. The binding is made directly, since actionUse can't pass on click options.
void Room::actionRedirect(InteractiveSprite& target, InteractiveSprite& redirectedTarget, Predicate predicate) {
    const auto passOn = [&redirectedTarget] { redirectedTarget.dispatch(runtime::PointerAction::Release); };
    assignClickEvent(target, actionMultiple({passOn}, std::move(predicate)), {.redirectsToAnotherTarget = true});
}

// The item leaves the inventory while its overlay is open, and the pop callback puts it back.
// onHide runs after that, so it finds the item returned.
void Room::actionShowZoom(InteractiveSprite& item, IDocument& zoom, ZoomOptions options) {
    _itemZooms.emplace_back(&item, &zoom);
    const auto giveBack = [this, &item] { _inventory->addItem(item, false); };
    const Action onPop = actionMultiple({giveBack, std::move(options.onHide)});
    _inventory->defineTrigger(item, [this, &item, &zoom, onPop, onShow = std::move(options.onShow)] {
        // An overlay that is open already would never give this item back.
        if (_sceneStack->scenes().contains(zoom)) {
            return;
        }
        _sceneStack->push(zoom, {.transparent = true, .popCallback = onPop});
        _inventory->removeItem(item);
        Utility::execute(onShow);
    });
}

void Room::actionCombination(InteractiveSprite& itemA, InteractiveSprite& itemB, InteractiveSprite& resultItem,
                             Action onCombine) {
    _inventory->defineCombination(itemA, &itemB, resultItem, std::move(onCombine));
}

// The null pointer stands where the other form passes its second item.
void Room::actionCombination(InteractiveSprite& item, InteractiveSprite& resultItem, Action onCombine) {
    _inventory->defineCombination(item, nullptr, resultItem, std::move(onCombine));
}

} // namespace varnholt
