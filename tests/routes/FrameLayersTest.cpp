#include "runtime/sdl/BareFrame.h"
#include "runtime/sdl/Offscreen.h"
#include "tools/playtest/Driver.h"
#include "varnholt/save/Preferences.h"
#include "varnholt/save/Save.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

/// What a screen of that size shows once the layers of the frame alone are painted on it.
runtime::Image paintedBare(const runtime::Compositor& shown, runtime::Size size) {
    const runtime::Surface surface(
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGB888));
    const runtime::Handle<SDL_Renderer, SDL_DestroyRenderer> target(SDL_CreateSoftwareRenderer(surface.get()));
    runtime::BareFrame(*target, shown).paint();
    runtime::Image frame(size);
    SDL_RenderReadPixels(target.get(), nullptr, SDL_PIXELFORMAT_RGBA32, frame.pixels().data(), size.width * 4);
    return frame;
}

// The bench holds each frame to its layers drawn bare, so those are the whole frame: after a new scene, after frames
// that repainted only what changed (the guide's box, an item selected with an added glow), and half way through a
// zoom, where what moves is warped and fades.
TEST(FrameLayers, PaintedBareShowTheFrameThatTheRendererDrew) {
    std::ostringstream output;
    playtest::HeadlessGame game({.size = {480, 320}});
    playtest::Driver driver(game, output);
    runtime::Offscreen screen(runtime::stage().size());
    bool blends = false;
    bool fades = false;
    bool warps = false;
    for (const char* step :
         {"level 1", "tap Room1Main.door; talk", "tap Room1Main.door; talk; back", "tap Room1Main.wall; talk",
          "tap Room1Wall.key", "tap Room1Items.key", "animation", "back &", "wait 0.2 &"}) {
        if (std::string_view(step) == "animation") {
            varnholt::Save::setAnimationOn(true);
            varnholt::Preferences::applyAnimation();
            continue;
        }
        driver.play(step);
        const runtime::Image frame = screen.draw(runtime::stage());
        const runtime::Compositor& shown = screen.renderer().compositor();
        EXPECT_TRUE(std::ranges::equal(paintedBare(shown, runtime::stage().size()).pixels(), frame.pixels())) << step;
        for (const runtime::Stroke& layer : shown.strokes()) {
            blends = blends || layer.blend != runtime::BlendMode::Normal;
            fades = fades || layer.alpha < 1;
            warps = warps || layer.use == runtime::Texture::Use::Warp;
        }
    }
    EXPECT_TRUE(blends && fades && warps);
}

} // namespace
