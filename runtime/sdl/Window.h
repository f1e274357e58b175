#pragma once

#include "runtime/Runtime.h"

#include <memory>
#include <string>

namespace runtime {

/// The resizable desktop window, and the main loop.
class Window {
public:
    /// Throws std::runtime_error, with a line fit for the player, when there is no display.
    Window(const std::string& title, Size size, const ImagePtr& icon);
    ~Window();

    /// In real pixels, which is what the stage is measured in.
    Size pixelSize() const;
    /// Feeds input and time to the runtime until the window is closed. Sleeps while nothing is due, and draws only
    /// after something visible has changed.
    void run(Runtime& runtime);

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace runtime
