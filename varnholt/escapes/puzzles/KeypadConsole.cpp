#include "varnholt/escapes/puzzles/KeypadConsole.h"

#include "runtime/Log.h"
#include "varnholt/util/Assert.h"
#include "varnholt/util/Duration.h"

namespace varnholt {

KeypadConsole::KeypadConsole(Room& room, Sprites keys, SpriteTable display, ConsoleOptions options)
    : Puzzle(room, {std::move(options.predicate), std::move(options.onComplete)}), _keys(std::move(keys)),
      _display(std::move(display)), _ok(options.ok), _cancel(options.cancel), _failIndicator(options.failIndicator),
      _successIndicator(options.successIndicator) {
    Assert(covers(_display, 1, _keys.size()), "A place of a keypad's display lacks the symbol of a key.");
    bindEach(_keys, [this](std::size_t key) { write(key); });
    if (_ok != nullptr) {
        bind(*_ok, [this] { check(); });
    }
    if (_cancel != nullptr) {
        bind(*_cancel, [this] { clear(); });
    }
    if (options.backspace != nullptr) {
        bind(*options.backspace, [this] { erase(); });
    }
    bindSolver(keysWith({_ok, _cancel, options.backspace}),
               [] { runtime::log("TODO(Orvik): debug solve console puzzle not implemented yet."); });
}

Sprites KeypadConsole::keysWith(std::initializer_list<InteractiveSprite*> keys) const {
    Sprites all = _keys;
    for (InteractiveSprite* key : keys) {
        if (key != nullptr) {
            all.add(*key);
        }
    }
    return all;
}

void KeypadConsole::write(std::size_t key) {
    if (_cursor == _display.size()) {
        return;
    }
    show(_display[_cursor++][key]);
    if (_ok == nullptr && _cursor == _display.size()) {
        check();
    }
}

void KeypadConsole::erase() {
    if (_cursor > 0) {
        hideAll(_display[--_cursor]);
    }
}

void KeypadConsole::clear() {
    _cursor = 0;
    for (const Sprites& place : _display) {
        hideAll(place);
    }
}

void KeypadConsole::check() {
    if (showsSolution(_display)) {
        accept();
    } else {
        reject();
    }
}

void KeypadConsole::accept() {
    solve(keysWith({_ok, _cancel}));
    if (InteractiveSprite* const light = _successIndicator) {
        flash(*light, Duration::consoleBlink(), 1, [light] {
            light->setEnabled(true);
            setGlow(*light, 1);
        });
    }
}

void KeypadConsole::reject() {
    if (_failIndicator != nullptr) {
        flash(*_failIndicator, Duration::consoleBlink(), 1);
    }
    pause(2 * Duration::consoleBlink(), [this] {
        clear();
        if (_failIndicator != nullptr) {
            _failIndicator->setEnabled(false);
        }
    });
}

} // namespace varnholt
