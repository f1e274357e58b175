// Drawing.

#include "benchmarks/Probe.h"
#include "benchmarks/Report.h"
#include "runtime/sdl/Renderer.h"
#include "tools/playtest/Routes.h"
#include "varnholt/escapes/Room.h"
#include "varnholt/escapes/SceneStack.h"
#include "varnholt/save/Preferences.h"
#include "varnholt/save/Save.h"
#include "varnholt/view/level/LevelSelect.h"

#include <array>
#include <atomic>
#include <iostream>
#include <map>

namespace bench {
namespace {

using playtest::Command;
using runtime::Handle;
using runtime::stage;

constexpr runtime::Size FULL_HD{1920, 1080};

/// A window with one of SDL's renderers, and the game's renderer on it.
class Screen {
public:
    Screen(runtime::Size size, SDL_RendererFlags kind)
        : _window(SDL_CreateWindow("", 0, 0, size.width, size.height, 0)),
          _target(SDL_CreateRenderer(_window.get(), -1, kind)) {
        if (!_target) {
            playtest::fail("No renderer: {}", SDL_GetError());
        }
        renderer.emplace(*_target);
    }

    SDL_Renderer* target() const { return _target.get(); }

    /// Reading a pixel waits until all is drawn. Showing it is left out: that is the same work for any frame.
    void finish() const {
        const SDL_Rect corner{0, 0, 1, 1};
        Uint32 pixel = 0;
        SDL_RenderReadPixels(target(), &corner, SDL_PIXELFORMAT_RGB888, &pixel, sizeof pixel);
    }

    /// Draws if anything has changed, and waits until it is drawn. Answers whether it drew.
    bool present() {
        if (!renderer->needsFrame(stage())) {
            return false;
        }
        renderer->draw(stage());
        finish();
        return true;
    }

private:
    Handle<SDL_Window, SDL_DestroyWindow> _window;
    Handle<SDL_Renderer, SDL_DestroyRenderer> _target;

public:
    std::optional<runtime::Renderer> renderer;
};

/// The top screen of the menu's layer, or else the top scene of the room.
std::string sceneOnDisplay(const varnholt::Menu& menu) {
    if (const auto& screens = menu.viewMenu().children(); !screens.empty() && !screens.back()->name().empty()) {
        return screens.back()->name();
    }
    const varnholt::Room* room = varnholt::LevelSelect::currentRoom();
    const runtime::Sprite* top = room ? room->sceneStack().topScene() : nullptr;
    return top ? top->name() : "none";
}

/// A tween, rather than the pulse of a marker, which never ends.
bool isTweening() {
    return runtime::tweens().anyRunning();
}

constexpr std::array RENDERERS{SDL_RENDERER_SOFTWARE, SDL_RENDERER_ACCELERATED};
constexpr std::size_t SOFTWARE = 0;
constexpr std::size_t ACCELERATED = 1;

/// Routes played in one game as the main loop shows them, on one renderer, as a device has: after every turn of the
/// runtime and after every tap, it draws a frame if anything has changed. Time passes as the driver lets it, so that
/// every play is the same.
///
/// The work of a frame is that of the main thread since the last turn ended or the tap began: the turn (or the tap),
/// drawing on that renderer, and waiting for it to finish. A turn that only delivers background results follows a
/// wait for them, which the main loop would sleep through; its work begins when the first of them was done.
class Play {
public:
    /// `renderer` is the index in RENDERERS.
    Play(bool animates, std::size_t renderer) : _renderer(renderer) {
        _screen.emplace(FULL_HD, RENDERERS.at(renderer));
        _game.emplace(playtest::GameOptions{.size = FULL_HD});
        _driver.emplace(*_game, std::cout);
        if (animates) {
            varnholt::Save::setAnimationOn(true);
            varnholt::Preferences::applyAnimation();
        }
        runtime::background().setWake([this] {
            double none = 0;
            _woken.compare_exchange_strong(none, now());
        });
        _driver->pressing.connect(_lifetime, [this] { startWork(true); });
        _driver->pressed.connect(_lifetime, [this] { endWork(false); });
        runtime::timers().frame.connect(_lifetime, [this] { endWork(runtime::timers().now() == _clock); });
    }
    Play(const Play&) = delete;
    Play& operator=(const Play&) = delete;
    ~Play() { runtime::background().setWake(nullptr); }

    /// Whether the frame that is due after this turn or tap is drawn, given the index in RENDERERS. One that is not
    /// leaves the renderer to catch up on the next one.
    std::function<bool(const Play&, std::size_t)> drawsFrame = [](const Play&, std::size_t) { return true; };
    /// Once a renderer has nothing more to draw in a step, it draws no more until the next.
    bool stopsAtRest = false;
    /// Each frame drawn, by the index in RENDERERS, with the seconds of its work.
    std::function<void(const Play&, std::size_t, double)> drawn = [](const Play&, std::size_t, double) {};
    /// After each tap or key press that has changed the scene on display, with the index in RENDERERS: the seconds from
    /// the press until the end of the first frame that shows the new scene whole, after which it has nothing more to
    /// draw. Work ahead of need, for later taps, does not count.
    std::function<void(const Play&, std::size_t, double)> changed = [](const Play&, std::size_t, double) {};

    /// The step that is played, "Room3.route:12".
    const std::string& step() const { return _step; }
    const std::string& route() const { return _route; }
    /// Turns of the runtime and taps since the step began.
    int turnsOfStep() const { return _turns; }
    /// Since the step began, or since the scene on display changed, if it did later.
    int turnsSinceChange() const { return _turns - _changedAt; }
    const std::string& scene() const { return _scene; }
    /// Whether the tweens have ended on this turn. The frame after it replaces the drafts of what moved.
    bool cameToRest() const { return _cameToRest; }

    /// Up to the step `last`, if it is given and on the route.
    void playRoutes(const std::vector<std::string>& rooms, const std::string& last = {}) {
        for (const std::string& room : rooms) {
            _route = room;
            for (const Command& command : playtest::readRoute(room)) {
                playStep(command);
                if (command.place == last) {
                    break;
                }
            }
        }
    }

private:
    void playStep(const Command& command) {
        _step = command.place;
        _turns = 0;
        _changedAt = 0;
        _pressedAt.reset();
        _restedAt.reset();
        startWork(false);
        _sceneOfStep = _scene;
        _driver->run(command);
        if (!_pressedAt || _scene == _sceneOfStep || _driver->isTappedRoomFinished()) {
            return;
        }
        changed(*this, _renderer, _restedAt.value_or(now()) - *_pressedAt);
    }

    void startWork(bool presses) {
        _start = now();
        _woken = 0;
        _clock = runtime::timers().now();
        if (presses && !_pressedAt) {
            _pressedAt = _start;
        }
    }

    void endWork(bool afterWaiting) {
        if (const double woken = _woken; afterWaiting && woken > _start) {
            _start = woken;
        }
        if (std::string scene = sceneOnDisplay(_game->menu()); scene != _scene) {
            _scene = std::move(scene);
            _changedAt = _turns;
        }
        _cameToRest = std::exchange(_wasTweening, isTweening()) && !_wasTweening;
        const double turn = now() - _start;
        if (drawsFrame(*this, _renderer)) {
            draw(turn);
        }
        ++_turns;
        startWork(false);
    }

    void draw(double turn) {
        const double start = now();
        if ((stopsAtRest && _restedAt) || !_screen->present()) {
            return;
        }
        const double end = now();
        drawn(*this, _renderer, turn + end - start);
        // Until the scene has changed, a frame that needs no other is only the old scene, unless nothing more will
        // come.
        if (!_restedAt && !_screen->renderer->needsFrame(stage()) &&
            (_scene != _sceneOfStep || !runtime::background().isBusy())) {
            _restedAt = end;
        }
    }

    /// The index in RENDERERS.
    std::size_t _renderer;
    std::optional<Screen> _screen;
    /// When the renderer first had nothing more to draw in the step.
    std::optional<double> _restedAt;
    std::optional<playtest::HeadlessGame> _game;
    std::optional<playtest::Driver> _driver;
    runtime::Lifetime _lifetime;
    std::atomic<double> _woken = 0;
    double _start = 0;
    double _clock = 0;
    std::string _route;
    std::string _step;
    std::string _scene;
    /// On display when the step began.
    std::string _sceneOfStep;
    int _turns = 0;
    int _changedAt = 0;
    bool _wasTweening = false;
    bool _cameToRest = false;
    std::optional<double> _pressedAt;
};

constexpr int PLAYS = 3;
/// A bound on playing routes again, should each play move the slowest moment to another route.
constexpr int MOST_PLAYS_AGAIN = 4;

/// Of one renderer: for each moment of the game, the best of its plays, and the slowest moment.
class Slowest {
public:
    void note(const Play& play, const std::string& moment, double seconds, const std::string& label) {
        const auto [place, isNew] = _best.try_emplace(moment, Best{seconds, label, play.route(), play.step()});
        place->second.seconds = std::min(place->second.seconds, seconds);
    }

    /// The route and the step of the slowest moment.
    std::optional<std::pair<std::string, std::string>> slowestStep() const {
        const auto slowest = slowestMoment();
        if (slowest == _best.end()) {
            return std::nullopt;
        }
        return std::pair(slowest->second.route, slowest->second.step);
    }

    void report(benchmark::State& state) const {
        if (const auto slowest = slowestMoment(); slowest != _best.end()) {
            state.counters["slowest"] = slowest->second.seconds;
            state.SetLabel(slowest->second.label);
        }
        state.counters["moments"] = static_cast<double>(_best.size());
    }

private:
    struct Best {
        double seconds;
        std::string label;
        std::string route;
        std::string step;
    };

    std::map<std::string, Best>::const_iterator slowestMoment() const {
        return std::ranges::max_element(_best, {}, [](const auto& entry) { return entry.second.seconds; });
    }

    std::map<std::string, Best> _best;
};

using Figures = std::array<Slowest, RENDERERS.size()>;

/// For each renderer: plays every route once, in one game, and then the route of its slowest moment again up to that
/// moment, each time in a game of its own, until the slowest moment is the best of PLAYS plays.
Figures measurePlays(bool animates, const std::function<void(Play&, Figures&)>& prepare) {
    Figures figures;
    for (std::size_t renderer = 0; renderer < RENDERERS.size(); ++renderer) {
        const auto playRoutes = [&](const std::vector<std::string>& routes, const std::string& last = {}) {
            Play play(animates, renderer);
            prepare(play, figures);
            play.playRoutes(routes, last);
        };
        playRoutes(playtest::findRoutes());
        std::map<std::pair<std::string, std::string>, int> plays;
        for (int again = 0; again < MOST_PLAYS_AGAIN; ++again) {
            const auto step = figures.at(renderer).slowestStep();
            if (!step || 1 + plays[*step] >= PLAYS) {
                break;
            }
            playRoutes({step->first}, step->second);
            ++plays[*step];
        }
    }
    return figures;
}

/// Of each step, and after each change of the scene on display.
constexpr int FIRST_FRAMES = 2;
/// Of the other frames that are due, in software.
constexpr int SAMPLED_FRAME = 30;

/// Drawing every frame at 1920x1080 would take the better part of an hour, since most steps start a zoom, a fade or
/// a flight of a second or more. So these are drawn: the first frames of each step (the tap's own, and the one that
/// starts its animations), the first frames after each change of the scene on display, and the first frame after the
/// tweens have ended (which replaces the drafts of what moved); in software also every thirtieth of the rest.
const Figures& wholeGameFrames() {
    static const Figures figures = measurePlays(true, [](Play& play, Figures& figures) {
        play.drawsFrame = [](const Play& play, std::size_t renderer) {
            return play.turnsOfStep() < FIRST_FRAMES || play.turnsSinceChange() < FIRST_FRAMES || play.cameToRest() ||
                   (renderer == SOFTWARE && play.turnsOfStep() % SAMPLED_FRAME == 0);
        };
        play.drawn = [&figures](const Play& play, std::size_t renderer, double seconds) {
            figures.at(renderer).note(play, fmt::format("{}/{}", play.step(), play.turnsOfStep()), seconds,
                                      fmt::format("{}, {}", play.step(), play.scene()));
        };
    });
    return figures;
}

const Figures& tapsToScenes() {
    static const Figures figures = measurePlays(false, [](Play& play, Figures& figures) {
        // Later frames of a step would not change the figure, and the next step's first frame catches up on them.
        play.stopsAtRest = true;
        play.changed = [&figures](const Play& play, std::size_t renderer, double seconds) {
            figures.at(renderer).note(play, play.step(), seconds, fmt::format("{}, to {}", play.step(), play.scene()));
        };
    });
    return figures;
}

/// The figures are measured once, for both renderers.
void report(benchmark::State& state, const Figures& (*measure)(), std::size_t renderer) {
    for ([[maybe_unused]] auto pass : state) {
        measure();
    }
    measure().at(renderer).report(state);
}

void wholeGame(benchmark::State& state, std::size_t renderer) {
    report(state, wholeGameFrames, renderer);
}
BENCHMARK_CAPTURE(wholeGame, software, SOFTWARE)->Iterations(1);
BENCHMARK_CAPTURE(wholeGame, accelerated, ACCELERATED)->Iterations(1);

void tapToScene(benchmark::State& state, std::size_t renderer) {
    report(state, tapsToScenes, renderer);
}
BENCHMARK_CAPTURE(tapToScene, software, SOFTWARE)->Iterations(1);
BENCHMARK_CAPTURE(tapToScene, accelerated, ACCELERATED)->Iterations(1);

} // namespace
} // namespace bench
