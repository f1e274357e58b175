// The part of the scripts' vocabulary that makes actions to be run later.

#include "varnholt/escapes/Actor.h"
#include "varnholt/escapes/Inventory.h"
#include "varnholt/escapes/Room.h"
#include "varnholt/escapes/SceneStack.h"
#include "varnholt/language/Language.h"
#include "varnholt/util/Assert.h"
#include "varnholt/util/Utility.h"

namespace varnholt {
namespace {

// A line stored under the bare name wins and is returned alone. Otherwise the numbered keys are
// collected up to the first gap: with _1, _2 and _4 present, only _1 and _2 are returned. The list
// is empty when neither form exists.
std::vector<std::string> linesStartingWith(const std::string& lineStart) {
    const Language& language = Language::shared();
    if (language.lineExists(lineStart)) {
        return {lineStart};
    }
    std::vector<std::string> keys;
    // The number follows from the keys gathered so far, so the same call yields _1 at first and _3
    // once two keys are stored.
    const auto nextKey = [&] { return lineStart + "_" + std::to_string(keys.size() + 1); };
    while (language.lineExists(nextKey())) {
        keys.push_back(nextKey());
    }
    return keys;
}

// The predicate is asked once for the whole list when the action runs, not once for each element.
Action forEach(Flippables flippables, std::function<void(IFlippable&)> change, Predicate predicate) {
    const auto changeAll = [flippables = std::move(flippables), change = std::move(change)] {
        for (IFlippable& flippable : flippables) {
            change(flippable);
        }
    };
    return Room::actionMultiple({changeAll}, std::move(predicate));
}

} // namespace

// Returning early when the state already matches keeps a repeated show or hide from sending its
// message a second time.
void Room::changeEnabledState(IFlippable& flippable, bool value, bool animated) {
    if (flippable.enabled() == value) {
        return;
    }
    // Only an InteractiveSprite has the names that the message is built from, as in
    // "hall.door.show". Any other flippable is switched without a message, and animated has no
    // effect on it.
    if (auto* object = dynamic_cast<InteractiveSprite*>(&flippable)) {
        emitMessage(object->documentName() + "." + object->name() + (value ? ".show" : ".hide"));
        object->changeEnabledState(value, animated);
    } else {
        flippable.setEnabled(value);
    }
}

// The predicate is asked once, before the first action. The later actions still run if an earlier
// one makes the predicate false, which matters for predicates that use up an item when they hold.
Action Room::actionMultiple(std::vector<Action> actions, Predicate predicate) {
    return [actions = std::move(actions), predicate = std::move(predicate)] {
        if (evaluatePredicate(predicate)) {
            for (const Action& action : actions) {
                Utility::execute(action);
            }
        }
    };
}

// The failing case stands last with an empty predicate, so it is reached only after the first
// predicate has refused.
Action Room::actionGate(Predicate predicate, Action success, Action fail) {
    return actionGateMapping({{std::move(predicate), std::move(success)}, {{}, std::move(fail)}});
}

// The cases are asked in order and the first that holds ends the search. Later predicates are then
// not asked at all, so their side effects don't happen either. Nothing runs when no case holds.
Action Room::actionGateMapping(std::vector<GateCase> cases) {
    return [cases = std::move(cases)] {
        for (const auto& [predicate, action] : cases) {
            if (evaluatePredicate(predicate)) {
                Utility::execute(action);
                return;
            }
        }
    };
}

Action Room::actionEnable(Flippables toShow, Predicate predicate) {
    const auto enable = [this](IFlippable& flippable) { changeEnabledState(flippable, true); };
    return forEach(std::move(toShow), enable, std::move(predicate));
}

Action Room::actionDisable(Flippables toHide, Predicate predicate) {
    const auto disable = [this](IFlippable& flippable) { changeEnabledState(flippable, false); };
    return forEach(std::move(toHide), disable, std::move(predicate));
}

// Each element is turned over from its own state at the time of the run, so a list that is on, off
// becomes off, on.
Action Room::actionToggle(Flippables toToggle, Predicate predicate) {
    const auto toggle = [this](IFlippable& flippable) { changeEnabledState(flippable, !flippable.enabled()); };
    return forEach(std::move(toToggle), toggle, std::move(predicate));
}

Action Room::actionAddItem(InteractiveSprite& item) {
    return [this, &item] { _inventory->addItem(item); };
}

Action Room::actionRemoveItem(InteractiveSprite& item, Predicate predicate) {
    return actionMultiple({[this, &item] { _inventory->removeItem(item); }}, std::move(predicate));
}

Action Room::actionPopScene() {
    return [this] { _sceneStack->pop(); };
}

Action Room::actionBackButtonState(bool enabled) {
    return [this, enabled] { setBackButtonEnabled(enabled); };
}

// The keys are looked up when the action is made, but the text of each line is fetched only when
// it is delivered. For the keys a_1, a_2 and a_3 the result is the action for a_1, which leads to
// a_2 and then a_3.
Action Room::actionActorDeliverLines(const std::string& linePrefix, LineOptions options) {
    Assert(_actor != nullptr, "A room without a guide can't deliver " + linePrefix);
    std::vector<std::string> keys = linesStartingWith(linePrefix);
    if (keys.empty()) {
        keys.push_back("[Error] Line not found: " + linePrefix);
    }
    // From the last line backwards, each being the completion of the one before it.
    Action chain = actionActorDeliverLine(keys.back(), std::move(options));
    for (auto key = keys.rbegin() + 1; key != keys.rend(); ++key) {
        chain = actionActorDeliverLine(*key, {.onComplete = chain});
    }
    return chain;
}

// The given completion runs before the message that the line has ended. In a chain, the next line
// is therefore started before "actor.used." is sent for the one before it.
Action Room::actionActorDeliverLine(const std::string& lineId, LineOptions options) {
    const auto announceEnd = [this, lineId] { emitMessage("actor.used." + lineId); };
    return [this, lineId, tapToContinue = options.tapToContinue,
            onComplete = actionMultiple({std::move(options.onComplete), announceEnd})] {
        // Visibility is checked at delivery, since the guide may have come or gone after the
        // action was made.
        if (!_actor->visible()) {
            emitMessage("actor.show");
        }
        _actor->deliverLine(Language::shared().getText(lineId), tapToContinue, onComplete);
    };
}

} // namespace varnholt
