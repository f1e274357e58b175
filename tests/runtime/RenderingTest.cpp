/*
 * Draws small scenes and textures into memory and checks the pixels, either against values worked
 * out by hand or against a second picture made another way. Scene tests put sprites on a stage and
 * draw it through one offscreen that lasts for the whole test, so an earlier draw can influence
 * the next; a fresh offscreen gives the full repaint to compare with. Texture and compositor tests
 * work beneath the stage, on an SDL software renderer whose pixels are read back. The others cover
 * the pixel form for upload, image decoding and its size limits, snapshots, and the wrapping of
 * text.
 */
#include "runtime/display/Bitmap.h"
#include "runtime/display/ImageHeader.h"
#include "runtime/display/TextField.h"
#include "runtime/sdl/Compositor.h"
#include "runtime/sdl/Offscreen.h"
#include "runtime/sdl/Texture.h"
#include "runtime/storage/Files.h"
#include "tests/support/TestRuntime.h"

#include <gmock/gmock.h>

#include <fstream>

namespace runtime {
namespace {

// A channel may be off by 3, which leaves room for the rounding of blending and scaling. Alpha
// isn't compared, so a test that depends on it has to compare whole pixels.
MATCHER_P3(IsColor, red, green, blue, "") {
    return std::abs(arg.red - red) <= 3 && std::abs(arg.green - green) <= 3 && std::abs(arg.blue - blue) <= 3;
}

// The stage and the screen are both 100 by 100, so a stage coordinate is also the pixel to look at
// in a frame.
class Rendering : public support::TestRuntime {
protected:
    Rendering() { stage().resize({100, 100}); }

    // The image gets two pixels per unit and is told so by the scale of 2: a rect 10 wide becomes
    // 20 pixels and still covers 10 units. The casts cut fractions off, so sizes should be
    // multiples of one half.
    static Bitmap& addPicture(Sprite& parent, const Rect& rect, Pixel color) {
        const Size size{static_cast<int>(rect.width * 2), static_cast<int>(rect.height * 2)};
        auto& bitmap = parent.emplaceChild<Bitmap>(std::make_shared<Image>(size, color, 2));
        bitmap.setPosition({rect.x, rect.y});
        return bitmap;
    }
    // This and needsFrame() share one screen, so needsFrame() answers in relation to what the last
    // draw() has shown.
    Image draw() { return screen.draw(stage()); }
    bool needsFrame() { return screen.renderer().needsFrame(stage()); }

    static constexpr Pixel WHITE{255, 255, 255, 255};
    Offscreen screen{{100, 100}};
};

TEST_F(Rendering, BlendsRespectAlphaOnScreenAndInsideALayer) {
    auto& scene = stage().emplaceChild<Sprite>();
    addPicture(scene, {0, 0, 100, 100}, {100, 100, 100, 255});
    auto& holder = scene.emplaceChild<Sprite>();
    addPicture(holder, {0, 0, 10, 10}, {200, 0, 100, 128});
    addPicture(holder, {10, 0, 10, 10}, {255, 0, 255, 0});
    // The colours follow from the first picture over the grey ground. Its alpha of 128 is about a
    // half, so normal red is 200 / 2 + 100 / 2 = 150, and with the holder at 0.5 it is 200 / 4 +
    // 100 * 3 / 4 = 125. Add keeps the whole ground: 100 + 100 = 200. Multiply gives 100 * 100 /
    // 255 + 50 = 89.
    const struct {
        BlendMode mode;
        double alpha;
        int red, green, blue;
    } cases[] = {{BlendMode::Normal, 1, 150, 50, 100}, {BlendMode::Normal, 0.5, 125, 75, 100},
                 {BlendMode::Add, 1, 200, 100, 150},   {BlendMode::Add, 0.5, 150, 100, 125},
                 {BlendMode::Multiply, 1, 89, 50, 69}, {BlendMode::Multiply, 0.5, 95, 75, 85}};
    // A flattened scene is blended within its own layer first, and that detour must not change a
    // single expected colour.
    for (const bool flattened : {false, true}) {
        for (const auto& [mode, alpha, red, green, blue] : cases) {
            scene.setFlattened(flattened);
            holder.setBlendMode(mode);
            holder.setAlpha(alpha);
            const Image frame = draw();
            EXPECT_THAT(frame.at(5, 5), IsColor(red, green, blue)) << flattened;
            // The second picture is magenta with an alpha of 0. It must leave the ground as it is
            // in each mode, which fails if a blend uses the colour without weighing it by alpha.
            EXPECT_THAT(frame.at(15, 5), IsColor(100, 100, 100));
        }
    }
}

TEST_F(Rendering, AFlattenedObjectFadesAsAWhole) {
    auto& group = stage().emplaceChild<Sprite>();
    addPicture(group, {0, 0, 10, 10}, {255, 0, 0, 255});
    addPicture(group, {0, 0, 10, 10}, {0, 0, 255, 255});
    group.setAlpha(0.5);
    // Faded one by one, red gives 128 over black, and blue at one half then halves it to 64 and
    // adds 128 of its own.
    EXPECT_THAT(draw().at(5, 5), IsColor(64, 0, 128));
    group.setFlattened(true);
    // As one picture, the opaque blue hides the red before the fade, so no red shines through.
    EXPECT_THAT(draw().at(5, 5), IsColor(0, 0, 128));
}

TEST_F(Rendering, FiltersColourTheirOwnPartOfThePicture) {
    auto& group = stage().emplaceChild<Sprite>();
    auto& box = addPicture(group, {20, 20, 20, 20}, {100, 0, 0, 255});
    // Doubled, the box covers 40 to 80 on the screen in both directions. The filters' distances
    // below are doubled with it.
    group.setScale(2);
    // Five numbers make one output channel, from red, green, blue, alpha and a constant. With a
    // red of 100, red becomes the constant 9, green 2 * 100 = 200, and blue 9 * 100 = 900, which
    // is held at 255. Alpha passes unchanged.
    group.setFilters({ColorMatrixFilter{{0, 0, 0, 0, 9, 2, 0, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 1, 0}}});
    EXPECT_THAT(draw().at(60, 60), IsColor(9, 200, 255));
    // The box now ends at 40 on the screen, so (60, 60) is empty. Black there also shows that the
    // constant red of 9 adds nothing where alpha is 0.
    box.setX(0);
    EXPECT_THAT(draw().at(60, 60), IsColor(0, 0, 0)) << "the cached picture follows its content";
    box.setX(20);

    // Both filters apply together. The bevel lights the top edge and shades the bottom one, while
    // the middle keeps its colour. The shadow's distance of 5 becomes 10 pixels, so it reaches
    // from the box's right edge at 80 up to 90: pixel 89 is blue and pixel 90 is black.
    group.setFilters({BevelFilter{2, 90, 0xFFFFFF, 0x00FF00}, DropShadowFilter{5, 0, 0x0000FF}});
    Image frame = draw();
    EXPECT_THAT(frame.at(60, 42), IsColor(255, 255, 255));
    EXPECT_THAT(frame.at(60, 60), IsColor(100, 0, 0));
    EXPECT_THAT(frame.at(60, 78), IsColor(0, 255, 0));
    EXPECT_THAT(frame.at(89, 60), IsColor(0, 0, 255));
    EXPECT_THAT(frame.at(90, 60), IsColor(0, 0, 0));

    group.setFilters({GlowFilter{0x00FF00, 1, 5}});
    frame = draw();
    // The glow lies outside the box: the first pixel left of the edge at 40 has a bit less than
    // half of the green, and 7 pixels out nothing is left.
    EXPECT_THAT(frame.at(39, 60), IsColor(0, 113, 0));
    EXPECT_THAT(frame.at(40, 60), IsColor(100, 0, 0));
    EXPECT_THAT(frame.at(33, 60), IsColor(0, 0, 0));
}

TEST_F(Rendering, ScaledTilesMeetWithoutSeamsOrFringesInMotionAndAtRest) {
    auto& scene = stage().emplaceChild<Sprite>();
    // The tiles cover 140 units, which is still 127 pixels at the smallest scale, so white has to
    // reach every pixel of the screen. A seam between two tiles would let the black behind them
    // through.
    for (int i = 0; i < 20; ++i) {
        addPicture(scene, {i * 7.0, 0, 7, 140}, {255, 255, 255, 255});
    }
    auto cutOut = std::make_shared<Image>(Size{40, 40}, Pixel{}, 2);
    // 820 pixels are 20 full rows of 40 and half of the next, so the visible part has a step in
    // its outline. Drawn white on white and rotated, its edge shows only if the colour of the
    // empty pixels bleeds into it.
    std::fill_n(cutOut->pixels().begin(), 820, WHITE);
    scene.emplaceChild<Bitmap>(cutOut).setRotation(20);
    // The scale of 1.07 comes twice on purpose: the second time nothing has changed since the last
    // draw, which is the case at rest.
    for (const double scale : {0.91, 1.07, 1.07, 2.5}) {
        scene.setScale(scale);
        EXPECT_THAT(draw().pixels(), testing::Each(IsColor(255, 255, 255))) << scale;
    }
}

/// An SDL renderer that draws on a surface of that size, black at first, and what it has drawn there.
class SoftwareTarget {
public:
    explicit SoftwareTarget(Size size)
        : _size(size), _surface(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGB888)),
          _renderer(SDL_CreateSoftwareRenderer(_surface.get())) {}

    SDL_Renderer& renderer() const { return *_renderer; }
    // RGBA32 names the order of the bytes in memory, whatever the machine's byte order, so the
    // rows can go straight into the image's pixels. A row takes 4 bytes per pixel.
    Image read() const {
        Image frame(_size);
        SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, frame.pixels().data(), _size.width * 4);
        return frame;
    }

private:
    // The order of the fields matters: the renderer is made from the surface, and since fields are
    // destroyed in reverse, it goes before the surface that it draws on.
    Size _size;
    Surface _surface;
    Handle<SDL_Renderer, SDL_DestroyRenderer> _renderer;
};

/// What a texture of that size that `make` hands over shows, drawn where its picture lies over black.
Image shownByTexture(Size size, double alpha, const std::function<Texture(SDL_Renderer&)>& make) {
    const SoftwareTarget target(size);
    // The texture is a temporary that is gone at the end of this statement, while its renderer
    // still exists. The pixels drawn stay on the surface for read().
    make(target.renderer()).draw({}, alpha);
    return target.read();
}

TEST_F(Rendering, ATextureFilledABandAtATimeShowsTheSameAsOneFilledAtOnce) {
    constexpr Size SIZE{16, 10};
    constexpr std::size_t ROW_BYTES = 16 * 4;
    Image picture(SIZE);
    for (int y = 0; y < SIZE.height; ++y) {
        for (int x = 0; x < SIZE.width; ++x) {
            // Each column has its own red, and each row its own green and alpha, so a row put in
            // the wrong place changes the picture. Alpha falls from 255 to 75, and a byte never
            // overflows: 16 * 15 = 240 and 25 * 9 = 225.
            picture.at(x, y) = {static_cast<std::uint8_t>(16 * x), static_cast<std::uint8_t>(25 * y), 100,
                                static_cast<std::uint8_t>(255 - 20 * y)};
        }
    }
    const Canvas canvas(picture);
    const Image whole = shownByTexture(
        SIZE, 1, [&](SDL_Renderer& target) { return Texture(target, canvas, BlendMode::Normal, Texture::Use::Copy); });
    std::vector<std::size_t> bands;
    const Image banded = shownByTexture(SIZE, 1, [&](SDL_Renderer& target) {
        // With nullptr for the pixels, the texture starts out unfilled and the fill() calls below
        // bring them in.
        Texture texture(target, canvas, BlendMode::Normal, Texture::Use::Copy, nullptr);
        const auto pixels = Texture::uploadForm(canvas, BlendMode::Normal, Texture::Use::Copy);
        // A row at least, then whole rows within the share.
        bands.push_back(texture.fill(pixels.get(), 0));
        while (!texture.isFilled()) {
            // The share is 197 bytes, of which three rows use 192. The 5 left over must not start
            // a fourth row. After the first row, three such steps complete the 10 rows.
            bands.push_back(texture.fill(pixels.get(), 3 * ROW_BYTES + 5));
        }
        return texture;
    });
    EXPECT_EQ(bands, (std::vector{ROW_BYTES, 3 * ROW_BYTES, 3 * ROW_BYTES, 3 * ROW_BYTES}));
    EXPECT_TRUE(std::ranges::equal(whole.pixels(), banded.pixels()));
    EXPECT_THAT(whole.at(5, 0), IsColor(80, 0, 100));
    // Guards against two blank frames that would pass as equal: the top and the bottom row have to
    // differ.
    EXPECT_NE(whole.at(0, 0), whole.at(0, 9));
}

// The bands of a texture that goes wait among the spares, within their budget, and the next texture of their size takes
// them rather than make its own; filled whole, it shows its own picture.
TEST_F(Rendering, ATextureTakesTheBandsThatOneOfItsSizeLeftAndShowsItsOwnPicture) {
    // Rows of 4 KB: bands of 256, 256 and 88 rows.
    constexpr Size SIZE{1024, 600};
    constexpr Size BAND{1024, 256};
    const SoftwareTarget target(SIZE);
    // The budget is 2 MB, while the bands of one texture take 1 MB, 1 MB and 352 KB, so they don't
    // all fit. The spares are declared after the target and before the textures, so the textures
    // go first and the renderer last.
    SpareTextures spares(std::size_t{2} << 20);
    const auto filled = [&](Pixel color) {
        const Canvas canvas(Image(SIZE, color));
        auto texture = std::make_unique<Texture>(target.renderer(), canvas, BlendMode::Normal, Texture::Use::Copy,
                                                 nullptr, &spares);
        // The share is the size of the whole picture, so a single call fills all the bands.
        texture->fill(Texture::uploadForm(canvas, BlendMode::Normal, Texture::Use::Copy).get(),
                      canvas.pixels().size_bytes());
        return texture;
    };

    auto first = filled({200, 0, 0, 255});
    // Nothing is spare while the first texture still holds its bands.
    EXPECT_FALSE(spares.take(BAND));
    first.reset();
    const auto second = filled({0, 0, 200, 255});
    // Of the first's bands, the oldest went beyond the budget, and the second took the others.
    EXPECT_FALSE(spares.take(BAND));
    EXPECT_FALSE(spares.take({1024, 88}));
    second->draw({}, 1);
    // A band taken over still carries the first texture's red until it is filled, so one red pixel
    // would betray a row that the fill left out.
    EXPECT_THAT(target.read().pixels(), testing::Each(IsColor(0, 0, 200)));
}

TEST_F(Rendering, AStrokeThatGoesCostsARepaintOfItsOwnAreaNotOfTheStrokesThatItShifts) {
    constexpr Size SIZE{40, 10};
    const SoftwareTarget target(SIZE);
    Compositor compositor(target.renderer());
    const Rect screen{0, 0, 40, 10};
    // The area and the matrix both carry the place, so they have to agree: the square is drawn at
    // (x, 1) and covers 4 by 4 pixels.
    const auto square = [](Pixel color, double x, double alpha) {
        return Stroke{.area = {x, 1, 4, 4},
                      .alpha = alpha,
                      .picture = std::make_shared<const Canvas>(Image({4, 4}, color)),
                      .matrix = {.tx = x, .ty = 1}};
    };
    // A veil over the whole screen, with an item beneath it and a button above it.
    auto veil = std::make_shared<Canvas>(Image(SIZE, {0, 0, 200, 128}));
    const Stroke ground{.area = screen};
    const Stroke veiled{.area = screen, .picture = veil};
    const Stroke item = square({200, 0, 0, 255}, 2, 1);
    const Stroke button = square({0, 200, 0, 255}, 30, 1);
    compositor.paint(screen, {ground, item, veiled, button});

    // Strokes never change once painted, so a part that is painted again shows what the veil has become.
    *veil = Canvas(Image(SIZE, {200, 200, 0, 128}));
    Stroke pressed = button;
    pressed.alpha = 0.5;
    // Without the item, the veil and the button move up one place in the list. Compared by their
    // place alone, they would look changed, and the veil would cost a repaint of the whole screen.
    compositor.paint(screen, {ground, veiled, pressed});
    const Image frame = target.read();
    EXPECT_THAT(frame.at(3, 2), IsColor(100, 100, 0)) << "where the item was";
    EXPECT_THAT(frame.at(15, 8), IsColor(0, 0, 100)) << "beyond both";
}

TEST_F(Rendering, ALargeTextureShowsEveryRowOnceAcrossTheSeamsOfItsStorage) {
    // Rows of 4 KB, so that its storage is made in several parts, which the fill's steps cross.
    constexpr Size SIZE{1024, 600};
    // A step is 100 rows, which doesn't divide the storage's 256 rows: the third step starts at
    // row 200 and runs over the seam.
    constexpr std::size_t STEP = 100 * 4 * 1024;
    Image picture(SIZE);
    for (int y = 0; y < SIZE.height; ++y) {
        for (int x = 0; x < SIZE.width; ++x) {
            // No channel falls below 64, so that a missing row stands out: at half alpha, 64 shows
            // as 32, as 48 if drawn twice, and as 0 if not drawn. The tolerance of 3 can't hide
            // either.
            picture.at(x, y) = {static_cast<std::uint8_t>(64 + x % 192), static_cast<std::uint8_t>(64 + y % 192),
                                static_cast<std::uint8_t>(64 + (x + y) % 192), 255};
        }
    }
    const Canvas canvas(picture);
    for (const auto use : {Texture::Use::Copy, Texture::Use::Warp}) {
        std::size_t handed = 0;
        // At half alpha, a row drawn twice or not at all shows.
        const Image frame = shownByTexture(SIZE, 0.5, [&](SDL_Renderer& target) {
            Texture texture(target, canvas, BlendMode::Normal, use, nullptr);
            const auto pixels = Texture::uploadForm(canvas, BlendMode::Normal, use);
            while (!texture.isFilled()) {
                handed += texture.fill(pixels.get(), STEP);
            }
            return texture;
        });
        // The amounts that fill() returns have to add up to the picture exactly, so no row is
        // handed over twice where a step meets a seam.
        EXPECT_EQ(handed, canvas.pixels().size_bytes());
        const auto isHalf = [](Pixel shown, Pixel drawn) {
            const auto near = [](int one, int other) { return std::abs(one - other) <= 3; };
            return near(shown.red, drawn.red / 2) && near(shown.green, drawn.green / 2) &&
                   near(shown.blue, drawn.blue / 2);
        };
        // Finds the first pixel that differs, from which the message works out the row. Comparing
        // pixel by pixel through a matcher would bury the place in output.
        const auto wrong = std::ranges::mismatch(frame.pixels(), picture.pixels(), isHalf).in1;
        EXPECT_EQ(wrong, frame.pixels().end()) << "row " << (wrong - frame.pixels().begin()) / SIZE.width
                                               << (use == Texture::Use::Warp ? ", smoothed" : "");
    }
}

TEST(UploadForm, GivesEachTransparentPixelTheColourOfItsMostOpaqueNeighbourAcrossTheBandsOfTheWork) {
    // Large enough to be made in bands, with visible pixels of every alpha on every row, and none on some.
    constexpr Size SIZE{1024, 1024};
    Image picture(SIZE);
    for (int y = 0; y < SIZE.height; ++y) {
        for (int x = 0; x < SIZE.width; ++x) {
            // Visible pixels are five columns apart and shift by two from row to row, so away from
            // the borders and the empty rows a transparent pixel has two visible neighbours to
            // choose from. Every seventh row is empty, and some pixels there have no visible
            // neighbour at all.
            if ((x + 2 * y) % 5 == 0 && y % 7 != 3) {
                picture.at(x, y) = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 40,
                                    static_cast<std::uint8_t>(1 + (x * 3 + y) % 255)};
            }
        }
    }
    const Canvas canvas(picture);
    const auto pixels = Texture::uploadForm(canvas, BlendMode::Normal, Texture::Use::Warp);
    // Straight, as 0xAARRGGBB, and as a texture holds it, 0xAABBGGRR.
    const auto straightAt = [&](int x, int y) { return unpremultiply(canvas.pixels()[y * SIZE.width + x]); };
    // Swaps red and blue and leaves alpha and green in place: 0x80112233 becomes 0x80332211.
    const auto held = [](std::uint32_t pixel) {
        return (pixel & 0xFF00FF00) | (pixel >> 16 & 0xFF) | (pixel & 0xFF) << 16;
    };
    for (int y = 0; y < SIZE.height; ++y) {
        for (int x = 0; x < SIZE.width; ++x) {
            std::uint32_t expected = held(straightAt(x, y));
            if (expected >> 24 == 0) {
                std::uint32_t mostOpaque = 0;
                for (int row = std::max(y - 1, 0); row <= std::min(y + 1, SIZE.height - 1); ++row) {
                    for (int column = std::max(x - 1, 0); column <= std::min(x + 1, SIZE.width - 1); ++column) {
                        // Alpha is the top byte, so the larger number is the more opaque pixel; at
                        // equal alpha the colour decides, red first. This needs the straight form,
                        // since swapping red and blue beforehand would settle ties differently.
                        mostOpaque = std::max(mostOpaque, straightAt(column, row));
                    }
                }
                // The neighbour lends its colour only, and the pixel's alpha stays 0. With no
                // visible neighbour, the whole pixel is 0.
                expected = mostOpaque >> 24 == 0 ? 0 : held(mostOpaque) & 0xFFFFFF;
            }
            ASSERT_EQ(pixels.get()[y * SIZE.width + x], expected) << x << ", " << y;
        }
    }
}

TEST_F(Rendering, AScrollRectShowsItsWindowAtTheOrigin) {
    auto& view = stage().emplaceChild<Sprite>();
    addPicture(view, {50, 50, 100, 100}, WHITE);
    view.setScrollRect(Rect{40, 40, 30, 30});
    const Image frame = draw();
    // The window covers 40 to 70 and the picture starts at 50, so 20 by 20 pixels of it are seen.
    // They begin at 50 - 40 = 10 in the frame.
    EXPECT_EQ(std::ranges::count_if(frame.pixels(), [](Pixel pixel) { return pixel.red > 0; }), 400);
    EXPECT_THAT(frame.at(10, 10), IsColor(255, 255, 255));
}

TEST_F(Rendering, OnlyAVisibleChangeAsksForAFrame) {
    auto& shown = addPicture(stage(), {0, 0, 10, 10}, WHITE);
    auto& hidden = stage().emplaceChild<Sprite>();
    hidden.setVisible(false);
    draw();
    // None of these changes can be seen: the alpha and the filters are set to what they were, and
    // the new picture has a hidden parent.
    shown.setAlpha(1);
    shown.setFilters({});
    addPicture(hidden, {0, 0, 10, 10}, WHITE).setX(5);
    advance(1);
    EXPECT_FALSE(needsFrame());

    shown.setX(3);
    EXPECT_TRUE(needsFrame());
    draw();
    EXPECT_TRUE(needsFrame()) << "what has moved was only drafted";
    draw();
    EXPECT_FALSE(needsFrame());
}

TEST_F(Rendering, RepaintingOnlyWhatHasChangedGivesTheSameFrameAsRepaintingAll) {
    addPicture(stage(), {0, 0, 90, 90}, {100, 100, 100, 255});
    auto& low = addPicture(stage(), {10.5, 10.5, 30, 30}, {200, 0, 0, 128});
    auto& window = stage().emplaceChild<Sprite>();
    auto& clipped = addPicture(window, {20, 20, 60, 60}, {0, 200, 0, 128});
    auto& high = addPicture(stage(), {30, 30, 65, 20}, {0, 0, 200, 128});
    // The changes build on one another, so their order counts. The removal comes last because no
    // later change may use the picture once it has left the stage. Places such as 70.3 and the
    // rotation leave edges that cover pixels in part, which a repainted area has to include.
    const std::function<void()> changes[] = {
        [&] { low.setAlpha(0.5); },
        [&] { low.setVisible(false); },
        [&] { low.setVisible(true); },
        [&] { stage().addChild(low.hold()); },
        [&] { high.setBlendMode(BlendMode::Add); },
        [&] {
            window.setScrollRect(Rect{0, 0, 50, 50});
        },
        [&] { clipped.setRotation(20); },
        [&] { high.setY(70.3); },
        // One goes from beneath the others while the one on top changes.
        [&] {
            low.setVisible(false);
            high.setAlpha(0.7);
        },
        [&] { high.removeFromParent(); },
    };
    draw();
    for (const auto& change : changes) {
        change();
        // The first draw may only draft what has moved. The second one, in the next line, brings
        // the final picture, and that is compared with a new offscreen, which has nothing to build
        // on.
        draw();
        EXPECT_TRUE(std::ranges::equal(draw().pixels(), Offscreen({100, 100}).draw(stage()).pixels()))
            << "change " << &change - changes;
    }
}

TEST_F(Rendering, ContentDrawnAloneIsWhatTheStageShowsAtThatPlaceEvenAfterAMove) {
    auto& content = stage().emplaceChild<Sprite>();
    addPicture(content, {0, 0, 90, 90}, {100, 100, 100, 255});
    // Fine stripes, which a draft smooths otherwise.
    auto stripes = std::make_shared<Image>(Size{60, 60}, WHITE, 2);
    // At two pixels per unit, a stripe is half a screen pixel high, so the way the picture is
    // scaled down shows in the result.
    for (int y = 0; y < 60; y += 2) {
        std::fill_n(&stripes->at(0, y), 60, Pixel{200, 0, 0, 255});
    }
    auto& piece = content.emplaceChild<Bitmap>(stripes);
    content.setPosition({5, 3});
    Offscreen alone({100, 100});
    // The same place as the position set on the content, so both ways have to give the same
    // pixels.
    const Matrix placement{.tx = 5, .ty = 3};
    // Gives this offscreen an earlier picture, without which the changes below wouldn't count as a
    // move.
    alone.drawContent(content, placement);

    // What has moved since the last picture is drawn as finely as at rest.
    piece.setRotation(15);
    piece.setX(20.5);
    const Image onStage = Offscreen({100, 100}).draw(stage());
    EXPECT_TRUE(std::ranges::equal(alone.drawContent(content, placement).pixels(), onStage.pixels()));
    // The sprite's own place, alpha and visibility play no part.
    content.setPosition({50, 50});
    content.setAlpha(0.5);
    content.setVisible(false);
    EXPECT_TRUE(std::ranges::equal(alone.drawContent(content, placement).pixels(), onStage.pixels()));
}

TEST_F(Rendering, ASnapshotKeepsStraightAlphaAndSurvivesAPngFile) {
    Sprite& item = stage().emplaceChild<Sprite>();
    // An empty sprite has no area to take a picture of.
    EXPECT_EQ(item.snapshot(1), nullptr);
    addPicture(item, {-5, 5, 10, 4}, {255, 0, 255, 102});
    item.setAlpha(0);
    item.setScale(3);
    const auto path = folder.path() / "item.png";
    writePng(*item.snapshot(2), path);

    std::ifstream file(path, std::ios::binary);
    std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(file), {});
    const ImagePtr image = decodeImage(bytes);
    ASSERT_TRUE(image);
    // The size comes from the content alone: 10 by 4 units at 2 pixels each, in spite of the
    // sprite's scale of 3 and alpha of 0. The part left of the origin is included.
    EXPECT_EQ(image->size(), (Size{20, 8}));
    EXPECT_THAT(image->pixels(), testing::Each(Pixel{255, 0, 255, 102}));
    // Half of the file still starts like a PNG, but must give no image instead of a partial one.
    bytes.resize(bytes.size() / 2);
    EXPECT_EQ(decodeImage(bytes), nullptr);
}

TEST_F(Rendering, APictureThatClaimsToBeHugeIsNotDecoded) {
    const auto path = folder.path() / "strip.png";
    // The strip is one pixel high, so it is the length of a side that is refused here, not the
    // number of pixels.
    for (const int width : {8192, 8193}) {
        writePng(Image({width, 1}), path);
        EXPECT_EQ(decodeImage(readFile(path).value_or(Bytes{})) != nullptr, width == 8192);
    }

    // Builds the start of a JPEG: the opening marker, then a frame header whose height and width
    // each have `side` as their high byte, so 16 means 16 * 256 = 4096. The extra bytes go between
    // the two.
    const auto jpeg = [](Bytes beforeFrame, std::uint8_t side) {
        Bytes bytes{0xFF, 0xD8, 0xFF, 0xC0, 0, 17, 8, side, 0, side, 0};
        bytes.insert(bytes.begin() + 2, beforeFrame.begin(), beforeFrame.end());
        return measureImage(bytes);
    };
    EXPECT_EQ(jpeg({}, 16), (Size{4096, 4096}));
    // A side of 17 * 256 = 4352 is well under 8192, so it is the area that is too large here.
    EXPECT_FALSE(jpeg({}, 17));
    // The segment's length of 11 counts its own two bytes and the nine of a 1 by 1 frame header
    // inside it. The search has to jump over them to the real frame, which is too large.
    EXPECT_FALSE(jpeg({0xFF, 0xE1, 0, 11, 0xFF, 0xC0, 0, 17, 8, 0, 1, 0, 1}, 17)) << "a thumbnail's size was taken";
    // Taken as a length, the 0, 2 would lead straight to a valid frame of 256 by 256.
    EXPECT_FALSE(jpeg({0xFF, 0xD0, 0, 2}, 1)) << "a marker without a length was given one";
}

TEST_F(Rendering, KoreanLinesEndOnlyAtSpaces) {
    const auto widthInBox = [](const std::string& text) {
        auto& field = stage().emplaceChild<TextField>(text, TextFormat{.size = 20, .wordWrap = true});
        field.setBox(130, 100);
        return field.textWidth();
    };
    setTextLanguage("ko");
    // A syllable of the second word would fit on the first line.
    EXPECT_NEAR(widthInBox("탈출하려면 열쇠를"), widthInBox("탈출하려면"), 8);
    // The language isn't tied to a field, so it is set back for the tests that follow.
    setTextLanguage("en");
}

TEST_F(Rendering, TextWithoutSpacesWrapsWithinItsBox) {
    auto& field =
        stage().emplaceChild<TextField>("部屋から脱出するために鍵を探してください",
                                        TextFormat{.font = "Georgia", .size = 20, .color = 0xFFFFFF, .wordWrap = true});
    // Measured before the box narrows the field, as the height of a single line.
    const double lineHeight = field.textHeight();
    field.setBox(90, 50);
    EXPECT_EQ(field.missingGlyphs(), 0);
    EXPECT_LE(field.textWidth(), 86);
    // The 20 characters are about 20 wide each, so four fit in a line of 86 and five lines are
    // needed.
    EXPECT_GT(field.textHeight(), 4 * lineHeight);
    const Image frame = draw();
    const auto isInk = [](Pixel pixel) { return pixel.red > 128; };
    // The frame has 100 pixels per row, so this is the box's 50 rows. The lines that go beyond the
    // box must leave no ink below it.
    EXPECT_TRUE(std::ranges::any_of(frame.pixels().first(50 * 100), isInk));
    EXPECT_TRUE(std::ranges::none_of(frame.pixels().subspan(50 * 100), isInk));
}

} // namespace
} // namespace runtime
