/*
 * Mouse positions are converted from window units to stage pixels before the stage sees them, and
 * the last one is kept in `_pointer`. `refreshHover` replays it, so that hovering follows what
 * changes on the stage. Leaving the window or lifting a finger empties it, and nothing is replayed
 * until the next mouse event.
 */
#include "runtime/sdl/Input.h"

#include <algorithm>
#include <utility>

namespace runtime {

Input::Input(SDL_Window& window, Stage& stage)
    : _window(window), _stage(stage), _hand(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)) {}

void Input::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        _stage.movePointer(_pointer.emplace(toStage(event.motion.x, event.motion.y)));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        handleButton(event.button);
        break;
    case SDL_KEYDOWN:
        // A held Escape must not back out through every screen.
        if (!event.key.repeat) {
            handleKey(event.key.keysym.sym);
        }
        break;
    case SDL_WINDOWEVENT:
        handleWindow(event.window);
        break;
    default:
        break;
    }
}

void Input::refreshHover() {
    if (_pointer) {
        _stage.movePointer(*_pointer);
    }
    // Stays false if SDL could not create the hand, which leaves the default cursor. SDL is called
    // only when the answer changes.
    const bool hand = _hand && _stage.wantsHandCursor();
    if (std::exchange(_showsHand, hand) != hand) {
        SDL_SetCursor(hand ? _hand.get() : SDL_GetDefaultCursor());
    }
}

Point Input::toStage(int x, int y) const {
    // On a dense display, events come in units larger than a pixel.
    Size units;
    SDL_GetWindowSize(&_window, &units.width, &units.height);
    // The half aims at the middle of a unit: with 800 units for a stage 1600 wide, x = 10 gives
    // 10.5 * 1600 / 800 = 21. A window of no size divides by 1.
    return {(x + 0.5) * _stage.size().width / std::max(units.width, 1),
            (y + 0.5) * _stage.size().height / std::max(units.height, 1)};
}

void Input::handleButton(const SDL_MouseButtonEvent& event) {
    const Point point = _pointer.emplace(toStage(event.x, event.y));
    const bool down = event.state == SDL_PRESSED;
    if (event.button == SDL_BUTTON_LEFT && down) {
        _stage.pressPointer(point);
    } else if (event.button == SDL_BUTTON_LEFT) {
        _stage.releasePointer(point);
    } else if (event.button == SDL_BUTTON_RIGHT && !down) {
        _stage.secondaryClick(point);
    }
    // A lifted finger hovers over nothing. By now the stage has had its release.
    if (!down && event.which == SDL_TOUCH_MOUSEID) {
        withdraw();
    }
}

void Input::handleKey(SDL_Keycode code) {
    if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) {
        _stage.pressKey(Key::Back);
    } else if (code == SDLK_DELETE) {
        _stage.pressKey(Key::Delete);
    } else if (code == SDLK_END) {
        _stage.pressKey(Key::End);
    }
}

void Input::handleWindow(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_LEAVE) {
        withdraw();
    } else if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        _stage.setActive(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
    }
}

void Input::withdraw() {
    _pointer.reset();
    _stage.withdrawPointer();
}

} // namespace runtime
