/*
 * Plays the game at random to see whether it withstands it. Each act either disturbs the stage,
 * takes the next step of a given route or taps something that looks tappable, and then may let
 * some time pass. Every choice here is drawn from the dice, so the order of the draws must not
 * depend on the machine. The route leads the monkey deeper into a room than chance would, until it
 * runs out or no longer fits.
 */
#include "tests/routes/Monkey.h"

#include "tools/playtest/Objects.h"
#include "varnholt/escapes/Actor.h"
#include "varnholt/view/level/LevelSelect.h"

#include <thread>

using runtime::DisplayObject;
using runtime::Point;
using runtime::stage;

namespace {

constexpr int TRIES_TO_AIM = 30;
// Three of the eight are 0, so acts often follow one another with no turn of the game in between.
constexpr double PAUSES[] = {0, 0, 0, 0.02, 0.1, 0.26, 0.5, 1.1};
constexpr runtime::Size SIZES[] = {{1, 1},     {3, 700},   {900, 2},    {480, 320}, {700, 900},
                                   {960, 640}, {800, 600}, {1600, 400}, {1280, 720}};

// Adds what reacts to the pointer, parents before their children. A hidden object ends the search
// there, since its children can't be seen either.
void collectTargets(DisplayObject& object, std::vector<DisplayObject*>& targets) {
    if (!object.visible()) {
        return;
    }
    const auto* sprite = dynamic_cast<const varnholt::InteractiveSprite*>(&object);
    if (object.handCursor() || (sprite && sprite->interactive())) {
        targets.push_back(&object);
    }
    if (const runtime::Sprite* parent = object.asSprite()) {
        for (const auto& child : parent->children()) {
            collectTargets(*child, targets);
        }
    }
}

} // namespace

Monkey::Monkey(playtest::HeadlessGame& game, support::Dice& dice, std::span<const playtest::Command> route)
    : _game(game), _dice(dice), _route(route) {}

void Monkey::act() {
    // One act in eight disturbs; the rest are shared evenly between route and random taps while
    // steps remain, 7 in 16 each.
    if (_dice.oneIn(8)) {
        disturb();
    } else if (!_route.empty() && _dice.oneIn(2)) {
        followRoute();
    } else {
        tapSomething();
    }
    // A room's load ends in the next pause, whatever the speed of the machine, so that a seed repeats.
    if (const double pause = _dice.pick(PAUSES); pause > 0) {
        while (stage().childByName("#packageLoader")) {
            std::this_thread::yield();
            _game.runtime().turn(0);
        }
        _game.runtime().turn(pause);
    }
    if (_dice.oneIn(150)) {
        _game.runtime().screenshot();
    }
}

void Monkey::followRoute() {
    // Stays valid after the next line, which moves only the view: the commands belong to the
    // caller and have to outlive the monkey. The step is used up even if it can't be carried out.
    const std::vector<std::string>& words = _route.front().words;
    _route = _route.subspan(1);
    const varnholt::Room& room = playtest::liveRoom();
    if (words.front() == "back") {
        tap(pointOn(room.backButton()));
    } else if (words.front() == "talk" && room.actor()) {
        tap(pointOn(room.actor()->background()));
    } else if (words.front() == "tap") {
        const DisplayObject* object = nullptr;
        try {
            object = &playtest::findObject(_game.menu(), words.back());
        } catch (const std::runtime_error&) {
            _route = {}; // The monkey has got into another room.
            return;
        }
        tap(pointOn(*object));
    }
}

void Monkey::tapSomething() {
    std::vector<DisplayObject*> targets;
    collectTargets(stage(), targets);
    for (int attempt = 0; attempt < TRIES_TO_AIM && !targets.empty(); ++attempt) {
        const DisplayObject& target = *_dice.pick(targets);
        const Point point = pointOn(target);
        // The bar is always there, and would lead out of the room before much had happened in it.
        const bool isSpared = target.parent()->name() == "OverlayView" && !_dice.oneIn(10);
        // Another object may cover the target at this point, so the tap counts only if it would
        // hit the target or something inside it. When all tries miss, the tap goes anywhere.
        if (!isSpared && playtest::isWithin(stage().objectAt(point), target)) {
            tap(point);
            return;
        }
    }
    tap(anywhere());
}

void Monkey::tap(Point point) {
    stage().pressPointer(point);
    stage().releasePointer(point);
}

void Monkey::disturb() {
    // Presses and releases are separate entries, so a pointer may stay down over several acts or
    // be released without a press.
    const std::function<void()> disturbances[] = {
        [this] { tap(anywhere()); },
        [this] { stage().pressPointer(anywhere()); },
        [this] { stage().releasePointer(anywhere()); },
        [this] { stage().movePointer(anywhere()); },
        [this] { stage().secondaryClick(anywhere()); },
        [] { stage().withdrawPointer(); },
        [this] { stage().setActive(_dice.oneIn(2)); },
        [this] { stage().resize(_dice.pick(SIZES)); },
        [] {
            // Has an entry of its own, so that the stage often returns from sizes such as 1 by 1
            // to one that can be played.
            stage().resize({960, 540});
        },
        [this] {
            // While steps of the route remain, only one in four of these draws presses a key.
            if (_route.empty() || _dice.oneIn(4)) {
                stage().pressKey(_dice.pick(std::array{runtime::Key::Back, runtime::Key::Delete, runtime::Key::End}));
            }
        },
    };
    _dice.pick(disturbances)();
}

Point Monkey::anywhere() {
    // Braces evaluate from left to right, so the width's draw comes first with any compiler.
    return {_dice.fraction() * stage().size().width, _dice.fraction() * stage().size().height};
}

Point Monkey::pointOn(const DisplayObject& object) {
    const runtime::Rect bounds = object.localBounds();
    // The mean of two draws favours the middle: three quarters of the points fall in the middle
    // half of each side, where an object is more likely to be hit than at its corners.
    const auto nearMiddle = [this] { return (_dice.fraction() + _dice.fraction()) / 2; };
    return object.localToGlobal({bounds.x + nearMiddle() * bounds.width, bounds.y + nearMiddle() * bounds.height});
}
