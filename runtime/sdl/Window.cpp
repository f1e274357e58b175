#include "runtime/sdl/Window.h"

#include "runtime/sdl/Input.h"
#include "runtime/sdl/Renderer.h"
#include "runtime/sdl/Surface.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include <chrono>
#include <cmath>
#include <stdexcept>

namespace runtime {

namespace {

constexpr Size MINIMUM_SIZE{480, 320};
/// After a stall an animation goes on from where it was, instead of jumping.
constexpr double LONGEST_FRAME = 0.1;

double realTime() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

/// SDL's video, on a real display.
class Video {
public:
    Video() {
        // This is a quiet game in a window: it leaves the screen saver and the compositor alone.
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // Without either there is no Wayland, and its library would say so on standard error if SDL tried it.
        if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
        }
        const std::string noDisplay = "There is no display to open a window on";
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            fail(noDisplay);
        }
        // Without a desktop SDL falls back on drivers that show nothing.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
        if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(wanted && *wanted)) {
            release();
            throw std::runtime_error(noDisplay);
        }
        // Or an input method would swallow keys.
        SDL_StopTextInput();
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { release(); }

private:
    static void release() {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (SDL_WasInit(0) == 0) {
            SDL_Quit();
        }
    }
};

Size fitOnDesktop(Size size) {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || SDL_RectEmpty(&desktop)) {
        return size;
    }
    const double factor = std::min({1.0, 1.0 * desktop.w / size.width, 1.0 * desktop.h / size.height});
    return {static_cast<int>(size.width * factor), static_cast<int>(size.height * factor)};
}

/// Ends the main loop's sleep whenever a background job finishes.
class Alarm {
public:
    Alarm() {
        background().setWake([] {
            SDL_Event event{.type = SDL_USEREVENT};
            SDL_PushEvent(&event);
        });
    }
    Alarm(const Alarm&) = delete;
    Alarm& operator=(const Alarm&) = delete;
    ~Alarm() { background().setWake(nullptr); }
};

/// Leaves the event in the queue.
void sleepUntilEvent(std::optional<double> seconds) {
    if (!seconds) {
        SDL_WaitEvent(nullptr);
    } else if (*seconds > 0) {
        SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(std::min(*seconds, 3600.0) * 1000)));
    }
}

} // namespace

struct Window::State {
    Video video;
    Handle<SDL_Window, SDL_DestroyWindow> window;
    Handle<SDL_Renderer, SDL_DestroyRenderer> target;

    bool isMinimized() const { return (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) != 0; }

    /// A little less than the display's, so that waiting for the display sets the pace wherever it can.
    double framePeriod() const {
        if (isMinimized()) {
            return LONGEST_FRAME;
        }
        SDL_DisplayMode mode{};
        SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
        return 0.9 / (mode.refresh_rate > 0 ? mode.refresh_rate : 60);
    }
};

Window::Window(const std::string& title, Size size, const ImagePtr& icon) {
#ifdef __SANITIZE_ADDRESS__
    // The graphics driver and D-Bus never free their one-time tables, and the driver is unloaded before a suppression
    // could name it.
    const __lsan::ScopedDisabler driverTables;
#endif
    _state = std::make_unique<State>();
    const auto [width, height] = fitOnDesktop(size);
    _state->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    SDL_Window* window = _state->window.get();
    if (!window) {
        fail("The window can't be opened");
    }
    // SDL tries the GPU first and its software renderer last.
    _state->target.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC));
    if (!_state->target) {
        _state->target.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    }
    if (!_state->target) {
        fail("The window can't be drawn in");
    }
    SDL_SetWindowMinimumSize(window, MINIMUM_SIZE.width, MINIMUM_SIZE.height);
    if (icon) {
        SDL_SetWindowIcon(window, surfaceOver(*icon).get());
    }
    SDL_ShowWindow(window);
    // Black while the game starts. A real drawing call, so that the driver finishes setting itself up here.
    SDL_SetRenderDrawColor(_state->target.get(), 0, 0, 0, 255);
    SDL_RenderFillRect(_state->target.get(), nullptr);
    SDL_RenderPresent(_state->target.get());
}

Window::~Window() = default;

Size Window::pixelSize() const {
    Size size;
    SDL_GetRendererOutputSize(_state->target.get(), &size.width, &size.height);
    return size;
}

void Window::run(Runtime& runtime) {
    Renderer renderer(*_state->target);
    Input input(*_state->window, stage());
    const Alarm alarm;
    double lastTurn = realTime();
    bool animating = true;
    while (true) {
        // Time catches up before the input is read, so that what the input starts is timed from now.
        const double now = realTime();
        runtime.turn(animating ? std::min(now - lastTurn, LONGEST_FRAME) : now - lastTurn);
        lastTurn = now;

        bool hadEvents = false;
        for (SDL_Event event; SDL_PollEvent(&event); hadEvents = true) {
            if (event.type == SDL_QUIT) {
                return;
            }
            if (event.type == SDL_RENDER_DEVICE_RESET) {
                renderer.discardTextures();
            } else if (event.type == SDL_RENDER_TARGETS_RESET ||
                       (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED)) {
                renderer.invalidate();
            }
            input.handle(event);
        }
        stage().resize(pixelSize());
        if (hadEvents) {
            // Frame listeners see what the input did before it is drawn, and a job whose alarm was among the events
            // reports back.
            runtime.turn(0);
        }
        input.refreshHover();

        const auto needsFrame = [&] { return renderer.needsFrame(stage()) && !_state->isMinimized(); };
        if (needsFrame()) {
            renderer.draw(stage());
            // A frame that waits for its pictures leaves the last one on the screen, as it was presented.
            if (!renderer.hasShownNothingNew()) {
                SDL_RenderPresent(_state->target.get());
            }
        } else if (renderer.hasWorkAhead()) {
            renderer.workAhead(stage());
        }

        animating = runtime.isAnimating();
        // Work ahead takes a share a turn, and comes back for the rest.
        const auto pause =
            animating || needsFrame() || renderer.hasWorkAhead() ? _state->framePeriod() : runtime.timeToNextTimer();
        sleepUntilEvent(pause ? std::optional(lastTurn + *pause - realTime()) : std::nullopt);
    }
}

} // namespace runtime
