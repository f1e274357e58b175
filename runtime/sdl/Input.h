#pragma once

#include "runtime/display/Stage.h"
#include "runtime/sdl/Handle.h"

#include <SDL.h>

namespace runtime {

/// Passes SDL's pointer, key and focus events on to the stage, and shows the cursor that the stage asks for. SDL
/// reports the first finger on a touch screen as a mouse.
class Input {
public:
    Input(SDL_Window& window, Stage& stage);

    void handle(const SDL_Event& event);
    /// To be called after the stage may have changed under a mouse that stands still.
    void refreshHover();

private:
    Point toStage(int x, int y) const;
    void handleButton(const SDL_MouseButtonEvent& event);
    void handleKey(SDL_Keycode code);
    void handleWindow(const SDL_WindowEvent& event);
    void withdraw();

    SDL_Window& _window;
    Stage& _stage;
    Handle<SDL_Cursor, SDL_FreeCursor> _hand;
    std::optional<Point> _pointer;
    bool _showsHand = false;
};

} // namespace runtime
