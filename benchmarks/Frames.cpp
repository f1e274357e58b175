// Drawing.

#include "benchmarks/Probe.h"
#include "benchmarks/Report.h"
#include "runtime/sdl/BareFrame.h"
#include "runtime/sdl/Renderer.h"
#include "tools/playtest/Routes.h"
#include "varnholt/escapes/Room.h"
#include "varnholt/escapes/SceneStack.h"
#include "varnholt/save/Preferences.h"
#include "varnholt/save/Save.h"
#include "varnholt/view/level/LevelSelect.h"

#include <SDL_opengl.h>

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

/// GL_RENDERER of the driver under an SDL renderer, or nothing if it is not one of GL.
std::string glRendererOf(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    if (!std::string_view(info.name).starts_with("opengl") || !SDL_GL_GetCurrentContext()) {
        return {};
    }
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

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

    /// The frame on the screen painted again from its layers alone, timed as a frame is: once, right after the frame,
    /// so that both meet the same load of the machine. Nothing while no frame has been painted.
    std::optional<double> timeBareFrame() const {
        if (renderer->compositor().strokes().empty()) {
            return std::nullopt;
        }
        runtime::BareFrame bare(*_target, renderer->compositor());
        // The first paint hands the textures over, which a bare frame has already done; it is drawn before the timed
        // one starts.
        bare.paint();
        finish();
        const double start = now();
        bare.paint();
        finish();
        return now() - start;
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

/// A route and one of its steps.
using Step = std::pair<std::string, std::string>;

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
///
/// Between commands, as while a player looks at the screen, the main loop's turns go on until the renderer has made the
/// views ahead ready, with no time passing in the game.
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
    /// Each turn on which the renderer, having no frame to draw, made the views ahead ready, with the seconds of its
    /// work: the turn and the work ahead.
    std::function<void(const Play&, std::size_t, double)> workedAhead = [](const Play&, std::size_t, double) {};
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
    /// How often the tweens have ended since the step began, this turn included.
    int restsOfStep() const { return _rests; }
    /// The seconds of the frame on the screen, drawn bare in the same window.
    std::optional<double> timeBareFrame() const { return _screen->timeBareFrame(); }

    /// Up to the step `last`, if it is given and on the route. Answers the routes and the steps that it played.
    std::vector<Step> playRoutes(const std::vector<std::string>& rooms, const std::string& last = {}) {
        std::vector<Step> played;
        for (const std::string& room : rooms) {
            _route = room;
            for (const Command& command : playtest::readRoute(room)) {
                playStep(command);
                played.emplace_back(room, command.place);
                if (command.place == last) {
                    break;
                }
            }
        }
        return played;
    }

private:
    void playStep(const Command& command) {
        pause();
        _step = command.place;
        _turns = 0;
        _changedAt = 0;
        _rests = 0;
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

    /// Its turns belong to the step before. Once a step has stopped drawing at rest, they draw what has changed since
    /// (an item that has come to the inventory, say), unmeasured: it is on the screen before the player taps again.
    void pause() {
        _isPausing = true;
        const auto catchUp = [this] {
            if (stopsAtRest) {
                _screen->present();
            }
        };
        catchUp();
        pauseAsAPlayer(*_screen->renderer, [this, &catchUp] {
            const double start = now();
            _game->runtime().turn(0);
            const double turned = now();
            catchUp();
            const double ahead = now();
            _screen->renderer->workAhead(stage());
            workedAhead(*this, _renderer, turned - start + now() - ahead);
        });
        _isPausing = false;
    }

    void endWork(bool afterWaiting) {
        if (_isPausing) {
            return;
        }
        if (const double woken = _woken; afterWaiting && woken > _start) {
            _start = woken;
        }
        // Once another scene is on display, the renderer has more to draw, even if it had come to rest.
        if (std::string scene = sceneOnDisplay(_game->menu()); scene != _scene) {
            _scene = std::move(scene);
            _changedAt = _turns;
            _restedAt.reset();
        }
        _cameToRest = std::exchange(_wasTweening, isTweening()) && !_wasTweening;
        _rests += _cameToRest ? 1 : 0;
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
            // As the main loop does between frames. It is no frame, yet it keeps the main thread from the next.
            if (_screen->renderer->hasWorkAhead()) {
                _screen->renderer->workAhead(stage());
                workedAhead(*this, _renderer, turn + now() - start);
            }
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
    /// When the renderer first had nothing more to draw in the step, since the scene on display last changed.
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
    int _rests = 0;
    bool _wasTweening = false;
    bool _cameToRest = false;
    bool _isPausing = false;
    std::optional<double> _pressedAt;
};

constexpr int PLAYS = 3;
/// A bound on playing routes again, should each play bring other moments among the slowest.
constexpr int MOST_PLAYS_AGAIN = 40;
/// Of which the one that is heaviest against its layers drawn bare is reported.
constexpr std::size_t SLOWEST_MOMENTS = 10;
/// A moment's layers are drawn bare whenever a play gives it a better figure while it is among this many slowest so
/// far, so that the slowest moments still have theirs once later plays have lowered some figures.
constexpr std::size_t BARE_CANDIDATES = 2 * SLOWEST_MOMENTS;

/// Of one renderer: for each moment of the game, the best of its plays and its layers drawn bare in that play, and the
/// slowest moment.
class Slowest {
public:
    void note(const Play& play, const std::string& moment, double seconds, const std::string& label) {
        const auto [place, isNew] = _best.try_emplace(moment, Best{seconds, {}, label, play.route(), play.step()});
        Best& best = place->second;
        if (!isNew && seconds >= best.seconds) {
            return;
        }
        best.seconds = seconds;
        // Its layers drawn bare in the play whose figure counts, right after the frame, under the same load. One that
        // is not among the slowest then keeps those of an earlier play.
        if (isAmongSlowest(seconds, BARE_CANDIDATES)) {
            best.bare = play.timeBareFrame();
        }
    }

    /// The routes and the steps of the slowest moment and of the slowest moments whose layers were drawn bare, which
    /// the row against them chooses from, the heaviest against them first. A moment that one play made slow, as
    /// anything else on the machine can, comes to its best in a few more.
    std::vector<Step> stepsToConfirm() const {
        auto candidates = slowestPaired();
        std::ranges::sort(candidates, std::ranges::greater{}, &Best::ratio);
        if (const Best* slowest = slowestMoment()) {
            candidates.insert(candidates.begin(), slowest);
        }
        std::vector<Step> steps;
        steps.reserve(candidates.size());
        for (const Best* best : candidates) {
            steps.emplace_back(best->route, best->step);
        }
        return steps;
    }

    void report(benchmark::State& state) const {
        if (const Best* slowest = slowestMoment()) {
            state.counters["slowest"] = slowest->seconds;
            state.SetLabel(slowest->label);
        }
        state.counters["moments"] = static_cast<double>(_best.size());
    }

    void reportAgainstBare(benchmark::State& state) const {
        if (const Best* heaviest = heaviestAgainstBare()) {
            state.counters["slowest"] = heaviest->seconds;
            state.counters["bare"] = *heaviest->bare;
            state.SetLabel(heaviest->label);
        }
    }

private:
    struct Best {
        double seconds;
        std::optional<double> bare;
        std::string label;
        std::string route;
        std::string step;

        /// Of one whose layers were drawn bare.
        double ratio() const { return seconds / *bare; }
    };

    bool isAmongSlowest(double seconds, std::size_t count) const {
        return static_cast<std::size_t>(std::ranges::count_if(
                   _best, [&](const auto& entry) { return entry.second.seconds > seconds; })) < count;
    }

    const Best* slowestMoment() const {
        const auto slowest =
            std::ranges::max_element(_best, {}, [](const auto& entry) { return entry.second.seconds; });
        return slowest == _best.end() ? nullptr : &slowest->second;
    }

    /// The SLOWEST_MOMENTS slowest of the moments whose layers were drawn bare, slowest first.
    std::vector<const Best*> slowestPaired() const {
        std::vector<const Best*> paired;
        for (const auto& [moment, best] : _best) {
            if (best.bare) {
                paired.push_back(&best);
            }
        }
        const auto slowest = paired.begin() + static_cast<std::ptrdiff_t>(std::min(SLOWEST_MOMENTS, paired.size()));
        std::ranges::partial_sort(paired, slowest, std::ranges::greater{}, &Best::seconds);
        paired.erase(slowest, paired.end());
        return paired;
    }

    /// Among the slowest moments whose layers were drawn bare, the one with the largest ratio to them.
    const Best* heaviestAgainstBare() const {
        const auto slowest = slowestPaired();
        const auto heaviest = std::ranges::max_element(slowest, {}, &Best::ratio);
        return heaviest == slowest.end() ? nullptr : *heaviest;
    }

    std::map<std::string, Best> _best;
};

using Figures = std::array<Slowest, RENDERERS.size()>;

/// For each renderer: plays every route once, in one game, and then the route of its slowest moment again up to that
/// moment, each time in a game of its own, until the slowest moment is the best of PLAYS plays; likewise each of the
/// slowest moments that the row against their layers drawn bare chooses from. A play up to a moment plays again every
/// moment of the route before it too, and counts for them.
Figures measurePlays(bool animates, const std::function<void(Play&, Figures&)>& prepare) {
    Figures figures;
    for (std::size_t renderer = 0; renderer < RENDERERS.size(); ++renderer) {
        const auto playRoutes = [&](const std::vector<std::string>& routes, const std::string& last = {}) {
            Play play(animates, renderer);
            prepare(play, figures);
            return play.playRoutes(routes, last);
        };
        playRoutes(playtest::findRoutes());
        std::map<Step, int> plays;
        for (int again = 0; again < MOST_PLAYS_AGAIN; ++again) {
            const auto steps = figures.at(renderer).stepsToConfirm();
            const auto unsure = std::ranges::find_if(steps, [&](const Step& step) { return 1 + plays[step] < PLAYS; });
            if (unsure == steps.end()) {
                break;
            }
            // Every step before that one is played again on the way.
            for (const Step& step : playRoutes({unsure->first}, unsure->second)) {
                ++plays[step];
            }
        }
    }
    return figures;
}

/// Of each step, and after each change of the scene on display.
constexpr int FIRST_FRAMES = 2;
/// Of the other frames that are due, in software.
constexpr int SAMPLED_FRAME = 30;

/// The same frame of a step in every play of it, whatever it took to get there: one of the first frames of the step or
/// of those after a change of the scene on display, or the one after the tweens ended, whichever it is first; else the
/// frame sampled on that turn. A play whose pictures come later has more turns before the scene changes or the tweens
/// end, and would otherwise have such a frame counted as another.
std::string frameOfStep(const Play& play) {
    if (play.turnsOfStep() >= FIRST_FRAMES) {
        if (play.turnsSinceChange() < FIRST_FRAMES) {
            return fmt::format("{}/{} into {}", play.step(), play.turnsSinceChange(), play.scene());
        }
        if (play.cameToRest()) {
            return fmt::format("{}/rest {}", play.step(), play.restsOfStep());
        }
    }
    return fmt::format("{}/{}", play.step(), play.turnsOfStep());
}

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
            figures.at(renderer).note(play, frameOfStep(play), seconds,
                                      fmt::format("{}, {}", play.step(), play.scene()));
        };
        // A turn of work ahead is a moment like a frame, told apart by its label.
        play.workedAhead = [&figures](const Play& play, std::size_t renderer, double seconds) {
            figures.at(renderer).note(play, fmt::format("{}/{}, ahead", play.step(), play.turnsOfStep()), seconds,
                                      fmt::format("{}, {}, ahead", play.step(), play.scene()));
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

void reportAgainstBare(benchmark::State& state, const Figures& (*measure)(), std::size_t renderer) {
    for ([[maybe_unused]] auto pass : state) {
        measure();
    }
    measure().at(renderer).reportAgainstBare(state);
}

void wholeGame(benchmark::State& state, std::size_t renderer) {
    report(state, wholeGameFrames, renderer);
}
BENCHMARK_CAPTURE(wholeGame, software, SOFTWARE)->Iterations(1);
BENCHMARK_CAPTURE(wholeGame, accelerated, ACCELERATED)->Iterations(1);

void wholeGameAgainstBare(benchmark::State& state, std::size_t renderer) {
    reportAgainstBare(state, wholeGameFrames, renderer);
}
BENCHMARK_CAPTURE(wholeGameAgainstBare, software, SOFTWARE)->Iterations(1);
BENCHMARK_CAPTURE(wholeGameAgainstBare, accelerated, ACCELERATED)->Iterations(1);

void tapToScene(benchmark::State& state, std::size_t renderer) {
    report(state, tapsToScenes, renderer);
}
BENCHMARK_CAPTURE(tapToScene, software, SOFTWARE)->Iterations(1);
BENCHMARK_CAPTURE(tapToScene, accelerated, ACCELERATED)->Iterations(1);

void tapToSceneAgainstBare(benchmark::State& state, std::size_t renderer) {
    reportAgainstBare(state, tapsToScenes, renderer);
}
BENCHMARK_CAPTURE(tapToSceneAgainstBare, software, SOFTWARE)->Iterations(1);
BENCHMARK_CAPTURE(tapToSceneAgainstBare, accelerated, ACCELERATED)->Iterations(1);

/// What the GL driver calls the processor that draws for the accelerated renderer, as the label.
void glDriver(benchmark::State& state) {
    for ([[maybe_unused]] auto pass : state) {
        const Handle<SDL_Window, SDL_DestroyWindow> window(SDL_CreateWindow("", 0, 0, 64, 64, 0));
        const Handle<SDL_Renderer, SDL_DestroyRenderer> target(
            SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
        state.SetLabel(target ? glRendererOf(*target) : "");
    }
}
BENCHMARK(glDriver)->Iterations(1);

} // namespace
} // namespace bench
