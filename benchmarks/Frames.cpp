// Drawing.

#include "benchmarks/Probe.h"
#include "benchmarks/Report.h"
#include "runtime/sdl/Renderer.h"
#include "tools/playtest/Objects.h"
#include "tools/playtest/Routes.h"
#include "varnholt/escapes/SceneStack.h"
#include "varnholt/save/Preferences.h"
#include "varnholt/save/Save.h"

#include <iostream>

namespace bench {
namespace {

using playtest::Command;
using runtime::Handle;
using runtime::stage;

constexpr runtime::Size FULL_HD{1920, 1080};
constexpr runtime::Size DEFAULT_WINDOW{1280, 720};
constexpr double FRAME = 1.0 / 60;
/// The zoom takes a second. The frame after it replaces the drafts.
constexpr int FRAMES_OF_A_ZOOM = 62;
constexpr std::size_t ZOOMS = 8;

/// The game, drawn by one of SDL's renderers into a window.
class Rig {
public:
    Rig(runtime::Size size, SDL_RendererFlags kind)
        : _window(SDL_CreateWindow("", 0, 0, size.width, size.height, 0)),
          _target(SDL_CreateRenderer(_window.get(), -1, kind)), game({.size = size}) {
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

    /// Answers the processor time that the frame took, which other programs disturb less than the clock.
    double draw() {
        const double start = processorSeconds();
        renderer->draw(stage());
        finish();
        return processorSeconds() - start;
    }

    double repaint() {
        renderer->invalidate();
        return draw();
    }

    void play(const std::vector<Command>& commands) {
        for (const Command& command : commands) {
            driver.run(command);
        }
    }

private:
    Handle<SDL_Window, SDL_DestroyWindow> _window;
    Handle<SDL_Renderer, SDL_DestroyRenderer> _target;

public:
    playtest::HeadlessGame game;
    playtest::Driver driver{game, std::cout};
    std::optional<runtime::Renderer> renderer;
};

std::string topScene() {
    return playtest::liveRoom().sceneStack().topScene()->name();
}

/// The route up to the moment, of all the routes, at which repainting the window takes longest.
const std::vector<Command>& wayToHeaviestScene() {
    static const auto way = [] {
        std::vector<Command> heaviest;
        double longest = 0;
        Rig rig(FULL_HD, SDL_RENDERER_SOFTWARE);
        for (const std::string& room : playtest::findRoutes()) {
            const std::vector<Command> route = playtest::readRoute(room);
            std::string scene;
            for (auto step = route.begin(); step != route.end(); ++step) {
                rig.driver.run(*step);
                if ((step != route.begin() && rig.driver.isTappedRoomFinished()) ||
                    std::exchange(scene, topScene()) == topScene()) {
                    continue;
                }
                // The least of several, since one may include preparing the pictures, or be disturbed.
                double seconds = rig.repaint();
                for (int again = 0; again < 4 && seconds > longest; ++again) {
                    seconds = std::min(seconds, rig.repaint());
                }
                if (seconds > longest) {
                    longest = seconds;
                    heaviest.assign(route.begin(), step + 1);
                }
            }
        }
        return heaviest;
    }();
    return way;
}

/// The cheapest copy there is: opaque, and pixel for pixel.
void bareCopy(benchmark::State& state, SDL_RendererFlags kind) {
    const Rig rig(FULL_HD, kind);
    const auto [width, height] = FULL_HD;
    const Handle<SDL_Texture, SDL_DestroyTexture> texture(
        SDL_CreateTexture(rig.target(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, width, height));
    SDL_UpdateTexture(texture.get(), nullptr, std::vector<Uint32>(width * height, 0x336699).data(), width * 4);
    const auto copy = [&] {
        SDL_RenderCopy(rig.target(), texture.get(), nullptr, nullptr);
        rig.finish();
    };
    copy();
    for ([[maybe_unused]] auto pass : state) {
        copy();
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(rig.target(), &info);
    state.SetLabel(info.name);
}

void timeFrames(benchmark::State& state, SDL_RendererFlags kind, const std::function<void(Rig&)>& drawFrame) {
    const std::vector<Command>& way = wayToHeaviestScene();
    Rig rig(FULL_HD, kind);
    rig.play(way);
    state.SetLabel(topScene());
    drawFrame(rig);
    drawFrame(rig);
    for ([[maybe_unused]] auto pass : state) {
        drawFrame(rig);
    }
}

/// No frame is drawn unless something has changed, so the back button blinks.
void preparedFrame(benchmark::State& state, SDL_RendererFlags kind) {
    timeFrames(state, kind, [](Rig& rig) {
        runtime::Sprite& button = playtest::liveRoom().backButton();
        button.setVisible(true);
        button.setAlpha(button.alpha() == 1 ? 0.5 : 1);
        rig.draw();
    });
}

void repaintedFrame(benchmark::State& state, SDL_RendererFlags kind) {
    timeFrames(state, kind, &Rig::repaint);
}

void firstFrame(benchmark::State& state, SDL_RendererFlags kind) {
    timeFrames(state, kind, [](Rig& rig) {
        rig.renderer->discardTextures();
        rig.draw();
    });
}

BENCHMARK_CAPTURE(bareCopy, software, SDL_RENDERER_SOFTWARE)->Iterations(1000);
BENCHMARK_CAPTURE(preparedFrame, software, SDL_RENDERER_SOFTWARE)->Iterations(1000);
BENCHMARK_CAPTURE(repaintedFrame, software, SDL_RENDERER_SOFTWARE)->Iterations(30);
BENCHMARK_CAPTURE(firstFrame, software, SDL_RENDERER_SOFTWARE)->Iterations(10);
BENCHMARK_CAPTURE(bareCopy, accelerated, SDL_RENDERER_ACCELERATED)->Iterations(100);
BENCHMARK_CAPTURE(preparedFrame, accelerated, SDL_RENDERER_ACCELERATED)->Iterations(100);
BENCHMARK_CAPTURE(repaintedFrame, accelerated, SDL_RENDERER_ACCELERATED)->Iterations(30);
BENCHMARK_CAPTURE(firstFrame, accelerated, SDL_RENDERER_ACCELERATED)->Iterations(10);

/// Every frame of the first changes of scene on a route, in and out.
void zooms(benchmark::State& state) {
    Rig rig(DEFAULT_WINDOW, SDL_RENDERER_SOFTWARE);
    const std::vector<Command> route = playtest::readRoute("Room10");
    varnholt::Save::setAnimationOn(true);
    varnholt::Preferences::applyAnimation();
    std::vector<double> frames;
    for ([[maybe_unused]] auto pass : state) {
        rig.driver.run(route.front());
        for (std::size_t next = 1; frames.size() < ZOOMS * FRAMES_OF_A_ZOOM; ++next) {
            Command step = route.at(next);
            const std::string scene = topScene();
            rig.draw();
            step.settles = false;
            rig.driver.run(step);
            for (int frame = 0; frame < FRAMES_OF_A_ZOOM && topScene() != scene; ++frame) {
                rig.game.runtime().turn(FRAME);
                if (rig.renderer->needsFrame(stage())) {
                    frames.push_back(rig.draw());
                }
            }
            rig.game.runtime().settle();
        }
    }
    std::ranges::sort(frames);
    state.counters["median"] = frames.at(frames.size() / 2);
    state.counters["slow"] = frames.at(frames.size() * 95 / 100);
    state.counters["slowest"] = frames.back();
}
BENCHMARK(zooms)->Iterations(1);

} // namespace
} // namespace bench
