#include "varnholt/escapes/puzzles/Puzzle.h"

#include "varnholt/escapes/Room.h"
#include "varnholt/util/Transition.h"
#include "varnholt/util/Utility.h"

#include <algorithm>
#include <utility>

namespace varnholt {

Puzzle::Puzzle(Room& room, BindOptions options) : _room(room), _options(std::move(options)) {}

void Puzzle::bind(InteractiveSprite& part, Action onTap) {
    auto guarded = [this, onTap = std::move(onTap)] {
        if (!_solved && evaluatePredicate(_options.predicate)) {
            onTap();
        }
    };
    _room.assignClickEvent(part, std::move(guarded), {.isPaused = [this] { return _paused; }});
}

void Puzzle::bindEach(const Sprites& parts, const TapHandler& onTap) {
    for (std::size_t index = 0; index < parts.size(); ++index) {
        bind(parts[index], [onTap, index] { onTap(index); });
    }
}

void Puzzle::bindSolver(const Sprites& parts, const Action& solver) {
    for (InteractiveSprite& part : parts) {
        Room::debugTrigger(part, [this, solver] {
            if (!_solved) {
                solver();
            }
        });
    }
}

void Puzzle::solve(const Sprites& parts) {
    _solved = true;
    for (InteractiveSprite& part : parts) {
        setPointerInput(part, false);
    }
    Utility::execute(_options.onComplete);
}

void Puzzle::pause(double duration, Action onEnd) {
    _paused = true;
    Transition::delay(_lifetime, duration, [this, onEnd = std::move(onEnd)] {
        _paused = false;
        onEnd();
    });
}

void Puzzle::show(InteractiveSprite& object, bool animated) {
    _room.changeEnabledState(object, true, animated);
}

void Puzzle::hide(InteractiveSprite& object, bool animated) {
    _room.changeEnabledState(object, false, animated);
}

void Puzzle::hideAll(const Sprites& objects, bool animated) {
    for (InteractiveSprite& object : objects) {
        hide(object, animated);
    }
}

void Puzzle::tap(InteractiveSprite& part) const {
    if (!_solved) {
        part.dispatch(runtime::PointerAction::Release);
    }
}

void Puzzle::tapInOrder(const Sprites& parts, const std::vector<int>& positions) const {
    for (const int position : positions) {
        tap(parts[position]);
    }
}

void Puzzle::tapUntil(InteractiveSprite& part, const Predicate& isDone, std::size_t limit) const {
    for (std::size_t taps = 0; taps < limit && !isDone(); ++taps) {
        tap(part);
    }
}

void Puzzle::setPointerInput(InteractiveSprite& part, bool enabled) {
    part.setPointerEnabled(enabled);
    part.setPointerChildren(false);
}

void Puzzle::flash(InteractiveSprite& lamp, double duration, double alpha, Action onComplete) {
    // Darkened after it is switched on: in a replay the fade-in is over at once, and no blink follows to put it out.
    lamp.setEnabled(true);
    for (const auto& [picture, glow] : lamp.glowsAt(alpha)) {
        Transition::apply(picture, {.alpha = 0});
        Transition::blink(picture, duration, {.alpha = glow}, 1,
                          &picture == &lamp ? std::exchange(onComplete, {}) : Action{});
    }
}

void Puzzle::setGlow(InteractiveSprite& lamp, double alpha) {
    for (const auto& [picture, glow] : lamp.glowsAt(alpha)) {
        picture.setAlpha(glow);
    }
}

bool Puzzle::showsSolution(const SpriteTable& images) {
    return std::ranges::all_of(images, [](const Sprites& row) {
        return std::all_of(row.begin(), row.end(),
                           [](const auto& image) { return image.enabled() == image.isCorrect(); });
    });
}

bool Puzzle::isAnyEnabled(const Sprites& objects) {
    return std::any_of(objects.begin(), objects.end(), [](const auto& object) { return object.enabled(); });
}

bool Puzzle::covers(const SpriteTable& table, std::size_t rows, std::size_t columns) {
    return table.size() >= rows &&
           std::ranges::all_of(table, [&](const Sprites& row) { return row.size() >= columns; });
}

bool Puzzle::isOrderOf(const std::vector<int>& positions, const Sprites& parts) {
    const auto isPosition = [&](int position) { return position >= 0 && std::cmp_less(position, parts.size()); };
    return !positions.empty() && std::ranges::all_of(positions, isPosition);
}

} // namespace varnholt
