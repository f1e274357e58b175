#include "runtime/display/Bitmap.h"
#include "runtime/display/Canvas.h"
#include "runtime/display/Filter.h"
#include "runtime/display/JpegBands.h"
#include "runtime/display/TextField.h"
#include "runtime/sdl/Offscreen.h"
#include "runtime/sdl/Renderer.h"
#include "runtime/storage/Files.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestRuntime.h"
#include "tests/support/WaitUntil.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <functional>
#include <future>
#include <utility>

namespace runtime {
namespace {

constexpr Size SIDE{4, 4};
constexpr std::size_t PICTURE_BYTES = 4 * 4 * sizeof(Pixel);

class Pictures : public support::TestRuntime {
protected:
    /// A picture whose decoder counts its calls, and answers `decoded` when that is set.
    PicturePtr makePicture(Pixel color, const std::optional<ImagePtr>& decoded = {}) {
        return std::make_shared<Picture>(SIDE, 1, [this, color, decoded]() -> PixelsPtr {
            ++decodes;
            const ImagePtr image = decoded ? *decoded : std::make_shared<const Image>(SIDE, color);
            return image ? std::make_shared<const Canvas>(*image) : nullptr;
        });
    }

    /// As the main loop does until it has nothing more to do: a frame when one is needed, else the work ahead.
    void rest(Offscreen& background) {
        Renderer& renderer = background.renderer();
        for (int turn = 0; turn < 20 && (renderer.needsFrame(stage()) || renderer.hasWorkAhead()); ++turn) {
            if (renderer.needsFrame(stage())) {
                background.draw(stage());
            } else {
                renderer.workAhead(stage());
            }
            settle();
        }
        ASSERT_FALSE(renderer.needsFrame(stage()) || renderer.hasWorkAhead());
    }

    /// A plain picture over the whole stage, shown whole, for text to come over it on the next frame.
    void showPlainScreenForText(Offscreen& screen) {
        // Laying out the first text loads its font, which may take longer than a share.
        screen.renderer().setRasterisingShare(std::chrono::seconds(1));
        stage().emplaceChild<Bitmap>(std::make_shared<Image>(stage().size(), Pixel{10, 20, 30, 255}, 1));
        rest(screen);
    }

    /// A bitmap of a picture at that scale and place on a stage of 60x40, once `screen` has drawn all that it needs.
    Bitmap& placeAtRest(Offscreen& screen, double scale, Point position) {
        stage().resize({60, 40});
        auto& bitmap = stage().emplaceChild<Bitmap>(makePicture({200, 100, 0, 255}));
        bitmap.setScale(scale);
        bitmap.setPosition(position);
        rest(screen);
        return bitmap;
    }

    struct Shown {
        /// Whether the first frame left the last one on the screen.
        bool waited;
        /// Whether it showed what a renderer that prepares nothing draws.
        bool isAsDrawnInline;
    };

    /// Puts the scene in `place`, as a tap does, until all of it is ready, and then takes it away again.
    Shown showAndTakeAway(Offscreen& background, Sprite& place, const std::shared_ptr<Sprite>& scene) {
        place.addChild(scene);
        const Image frame = background.draw(stage());
        const Shown shown{background.renderer().isWaiting(),
                          std::ranges::equal(frame.pixels(), Offscreen(stage().size()).draw(stage()).pixels())};
        settle();
        rest(background);
        scene->removeFromParent();
        background.draw(stage());
        settle();
        rest(background);
        return shown;
    }

    /// A scene of one reduced picture, for a view ahead, and the place where a tap shows it.
    struct OnePictureView {
        Sprite& place;
        std::shared_ptr<Sprite> view;
        Bitmap& bitmap;
    };
    OnePictureView makeOnePictureView() {
        stage().resize({60, 40});
        auto& place = stage().emplaceChild<Sprite>();
        auto view = std::make_shared<Sprite>();
        auto& bitmap = view->emplaceChild<Bitmap>(makePicture({200, 100, 0, 255}));
        bitmap.setScale(3.3);
        return {place, std::move(view), bitmap};
    }

    /// Shows the view, as a tap does: its first frame is whole, and as a renderer that prepares nothing draws it.
    void expectWholeAtOnce(Offscreen& background, Sprite& place, const std::shared_ptr<Sprite>& view) {
        place.addChild(view);
        const Image frame = background.draw(stage());
        EXPECT_FALSE(background.renderer().isWaiting());
        EXPECT_TRUE(std::ranges::equal(frame.pixels(), Offscreen(stage().size()).draw(stage()).pixels()));
    }

    /// Work ahead of need that holds back the rest of it, which runs one job at a time, until it is let go of.
    class HeldWorkAhead {
    public:
        HeldWorkAhead() {
            background().run(
                _owner,
                [done = _done.get_future().share()] {
                    done.wait();
                    return true;
                },
                [](bool) {}, Background::Priority::AheadOfNeed);
        }
        HeldWorkAhead(const HeldWorkAhead&) = delete;
        HeldWorkAhead& operator=(const HeldWorkAhead&) = delete;
        ~HeldWorkAhead() { letGo(); }

        void letGo() {
            if (!std::exchange(_isLetGo, true)) {
                _done.set_value();
            }
        }

    private:
        std::promise<void> _done;
        Lifetime _owner;
        bool _isLetGo = false;
    };

    std::atomic<int> decodes = 0;
};

TEST_F(Pictures, TheLeastLatelyShownGoBeyondTheBudgetAndComeBackWhenNeeded) {
    pictures().setBudget(2 * PICTURE_BYTES);
    const auto first = makePicture({1, 0, 0, 255});
    const auto second = makePicture({2, 0, 0, 255});
    const auto third = makePicture({3, 0, 0, 255});
    for (const auto& picture : {first, second, third}) {
        pictures().beginFrame();
        ASSERT_TRUE(picture->image());
    }
    EXPECT_FALSE(first->isReady());
    EXPECT_TRUE(second->isReady() && third->isReady());
    EXPECT_EQ(pictures().decodedBytes(), 2 * PICTURE_BYTES);

    pictures().beginFrame();
    EXPECT_EQ(first->image()->at(0, 0).red, 1);
    EXPECT_EQ(decodes, 4);
    EXPECT_FALSE(second->isReady()) << "the least lately shown goes first";

    // What one frame shows stays, whatever the budget.
    pictures().beginFrame();
    for (const auto& picture : {first, second, third}) {
        picture->image();
    }
    EXPECT_EQ(pictures().decodedBytes(), 3 * PICTURE_BYTES);
    pictures().beginFrame();
    pictures().setBudget(0);
    EXPECT_EQ(pictures().decodedBytes(), 0);

    // And what is kept, until it is let go.
    first->keep(true);
    first->image();
    pictures().beginFrame();
    second->image();
    pictures().beginFrame();
    EXPECT_TRUE(first->isReady());
    first->keep(false);
    third->image();
    EXPECT_FALSE(first->isReady());
    EXPECT_EQ(pictures().decodedBytes(), PICTURE_BYTES);
}

TEST_F(Pictures, AreDecodedInTheBackgroundAheadOfNeedOrForAFrame) {
    const auto ahead = makePicture({1, 0, 0, 255});
    const auto needed = makePicture({2, 0, 0, 255});
    ahead->prefetch();
    EXPECT_EQ(needed->pixelsIfReady(), nullptr);
    EXPECT_FALSE(ahead->isReady() || needed->isReady());
    settle();
    EXPECT_TRUE(ahead->isReady());
    EXPECT_TRUE(needed->pixelsIfReady());
    EXPECT_EQ(needed->image()->at(0, 0).red, 2);
    EXPECT_EQ(decodes, 2);

    // Gone with its picture, a request reports to nobody.
    makePicture({})->prefetch();
    settle();
}

TEST_F(Pictures, OneOfAnImageIsMadeInTheBackgroundOnceAndStaysWhateverTheBudget) {
    const auto image = std::make_shared<const Image>(SIDE, Pixel{200, 100, 0, 128});
    Picture picture(image);
    EXPECT_EQ(picture.pixelsIfReady(), nullptr);
    EXPECT_FALSE(picture.isReady());
    settle();
    const PixelsPtr pixels = picture.pixelsIfReady();
    ASSERT_TRUE(pixels);
    EXPECT_TRUE(std::ranges::equal(pixels->pixels(), pixelsOf(*image)->pixels()));
    EXPECT_EQ(picture.image(), image);

    pictures().setBudget(0);
    pictures().beginFrame();
    pictures().beginFrame();
    EXPECT_EQ(picture.pixelsIfReady(), pixels) << "nothing could make it again";
    EXPECT_EQ(pictures().decodedBytes(), 0);
}

TEST_F(Pictures, OneThatFailsToDecodeLaterIsLoggedOnceAndShowsNothing) {
    const ImagePtr wrongSize = std::make_shared<const Image>(Size{2, 2});
    for (const auto& decoded : {ImagePtr{}, wrongSize}) {
        log.lines.clear();
        const auto picture = makePicture({}, decoded);
        EXPECT_EQ(picture->image(), nullptr);
        EXPECT_EQ(picture->pixelsIfReady(), nullptr);
        EXPECT_TRUE(picture->isReady());
        settle();
        EXPECT_EQ(log.lines.size(), 1);

        stage().emplaceChild<Bitmap>(picture);
        EXPECT_NO_THROW(Offscreen({8, 8}, Renderer::Preparation::Background).draw(stage()));
        stage().removeChildren();
    }
}

TEST_F(Pictures, ABackgroundRendererLeavesTheLastFrameUntilAllIsReadyThenDrawsTheSame) {
    stage().resize({60, 40});
    Offscreen inline_({60, 40});
    Offscreen background({60, 40}, Renderer::Preparation::Background);
    const auto draw = [&] {
        Image frame = background.draw(stage());
        settle();
        return frame;
    };
    const auto drawUntilDone = [&] {
        Image frame = draw();
        for (int frames = 0; frames < 5 && background.renderer().needsFrame(stage()); ++frames) {
            frame = draw();
        }
        return frame;
    };
    const Pixel dark{10, 20, 30, 255};
    stage().emplaceChild<Bitmap>(std::make_shared<Image>(Size{120, 80}, dark, 2));
    ASSERT_EQ(drawUntilDone().at(30, 20), dark);

    // A reduced picture, one that moves on a fractional place, one in a filtered layer, and one faded.
    auto& reduced = stage().emplaceChild<Bitmap>(makePicture({200, 100, 0, 255}));
    reduced.setScale(3.3);
    reduced.setPosition({1.5, 2.25});
    auto& layer = stage().emplaceChild<Sprite>();
    layer.emplaceChild<Bitmap>(makePicture({0, 100, 200, 128})).setScale(5);
    layer.setPosition({30, 10});
    layer.setFilters({Filter{GlowFilter{.color = 0xFFFFFF, .blur = 4, .strength = 1}}});
    auto& faded = stage().emplaceChild<Bitmap>(makePicture({250, 250, 250, 255}));
    faded.setAlpha(0.5);
    faded.setPosition({40, 25});

    EXPECT_EQ(draw().at(5, 5), dark) << "the pictures are on their way";
    EXPECT_TRUE(background.renderer().isWaiting());
    const Image ready = drawUntilDone();
    EXPECT_FALSE(background.renderer().needsFrame(stage()));
    const Image expected = inline_.draw(stage());
    EXPECT_TRUE(std::ranges::equal(ready.pixels(), expected.pixels()));
    EXPECT_NE(ready.at(5, 5), dark);

    // Moved, the bitmap needs its picture again, which went meanwhile.
    pictures().beginFrame();
    pictures().setBudget(0);
    reduced.setX(7.75);
    const Image moved = drawUntilDone();
    inline_.draw(stage());
    EXPECT_TRUE(std::ranges::equal(moved.pixels(), inline_.draw(stage()).pixels()));
    EXPECT_GT(pictures().evictions(), 0);
}

TEST_F(Pictures, ASmallBitmapThatLeavesItsPlaceHasItsStampThereMadeWhileItsDraftShows) {
    Offscreen background({60, 40}, Renderer::Preparation::Background);
    Bitmap& item = placeAtRest(background, 1.7, {3.25, 4.5});

    // As an item does when the one above it leaves the inventory.
    item.setY(20.75);
    background.draw(stage());
    EXPECT_TRUE(background.renderer().wasDraft());
    settle();
    const Image atRest = background.draw(stage());
    EXPECT_FALSE(background.renderer().isWaiting());
    EXPECT_FALSE(background.renderer().needsFrame(stage()));
    EXPECT_TRUE(std::ranges::equal(atRest.pixels(), Offscreen(stage().size()).draw(stage()).pixels()));
}

TEST_F(Pictures, ABitmapThatComesBackAtOnceToWhereItsStampStandsShowsItWithNoDraft) {
    Offscreen background({60, 40}, Renderer::Preparation::Background);
    Bitmap& bitmap = placeAtRest(background, 3.3, {1.5, 2.25});

    // As the scene beneath a close-up does: it moves, and then comes back as the close-up closes with no zoom.
    bitmap.setPosition({7.75, 2.25});
    background.draw(stage());
    ASSERT_TRUE(background.renderer().wasDraft());
    bitmap.setPosition({1.5, 2.25});
    const Image back = background.draw(stage());
    EXPECT_FALSE(background.renderer().needsFrame(stage()));
    EXPECT_TRUE(std::ranges::equal(back.pixels(), Offscreen(stage().size()).draw(stage()).pixels()));
    settle();
}

// The frame before stays on the screen as it was presented, so one that waits has nothing to present, unless
// something has drawn over the screen meanwhile.
TEST_F(Pictures, AFrameThatWaitsShowsTheLastOneAgainOnlyOnceTheScreenWasDisturbed) {
    stage().resize({8, 8});
    Offscreen background({8, 8}, Renderer::Preparation::Background);
    const Pixel dark{10, 20, 30, 255};
    stage().emplaceChild<Bitmap>(std::make_shared<Image>(Size{8, 8}, dark, 1));
    rest(background);
    EXPECT_FALSE(background.renderer().hasShownNothingNew());

    stage().emplaceChild<Bitmap>(makePicture({200, 100, 0, 255}));
    background.draw(stage());
    EXPECT_TRUE(background.renderer().isWaiting());
    EXPECT_TRUE(background.renderer().hasShownNothingNew());
    background.renderer().invalidate();
    EXPECT_EQ(background.draw(stage()).at(4, 4), dark);
    EXPECT_TRUE(background.renderer().isWaiting());
    EXPECT_FALSE(background.renderer().hasShownNothingNew());
}

TEST_F(Pictures, ABackgroundRendererRasterisesTextAShareOnEachFrameThenDrawsTheSame) {
    stage().resize({60, 40});
    Offscreen background({60, 40}, Renderer::Preparation::Background);
    // With no share at all, a few frames in a row leave the text to the next one.
    background.renderer().setRasterisingShare({});
    const Pixel dark{10, 20, 30, 255};
    stage().emplaceChild<Bitmap>(std::make_shared<Image>(Size{60, 40}, dark, 1));
    for (int frame = 0; frame < 5 && background.renderer().needsFrame(stage()); ++frame) {
        background.draw(stage());
        settle();
    }
    for (int line = 0; line < 5; ++line) {
        stage().emplaceChild<TextField>("Text", TextFormat{.size = 6, .color = 0xFFFFFF}).setPosition({2, 7.0 * line});
    }

    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(background.draw(stage()).at(5, 4), dark) << frame;
        EXPECT_TRUE(background.renderer().isWaiting()) << frame;
    }
    const Image whole = background.draw(stage());
    EXPECT_FALSE(background.renderer().needsFrame(stage()));
    EXPECT_TRUE(std::ranges::equal(whole.pixels(), Offscreen({60, 40}).draw(stage()).pixels()));
}

TEST_F(Pictures, TextThatAWorkerFillsWhileTheFramePaintsShowsOnThatFrameAsDrawnInline) {
    stage().resize({90, 60});
    Offscreen background({90, 60}, Renderer::Preparation::Background);
    showPlainScreenForText(background);
    auto& boxed = stage().emplaceChild<TextField>(
        "Wrapped within a box", TextFormat{.size = 9, .color = 0xFFE0A0, .wordWrap = true, .border = 0x40C0FF});
    boxed.setBox(50, 40);
    boxed.setPosition({3.3, 2.6});
    stage().emplaceChild<TextField>("Beneath", TextFormat{.size = 7}).setPosition({40.5, 45.25});

    const Image frame = background.draw(stage());
    EXPECT_FALSE(background.renderer().isWaiting());
    EXPECT_TRUE(std::ranges::equal(frame.pixels(), Offscreen({90, 60}).draw(stage()).pixels()));
}

TEST_F(Pictures, TallTextThatWorkersFillInBandsOfRowsShowsAsDrawnInline) {
    stage().resize({120, 170});
    Offscreen background({120, 170}, Renderer::Preparation::Background);
    showPlainScreenForText(background);
    // Over 130 rows, so in several bands, with glyphs across their edges, a border beneath them and a box turned off
    // the pixel grid that cuts through the last line.
    auto& tall = stage().emplaceChild<TextField>(
        "Tall lines of text that run on past the bottom of their box, and are cut there",
        TextFormat{.size = 21, .color = 0xFFE0A0, .wordWrap = true, .border = 0x40C0FF});
    tall.setBox(104.6, 131.3);
    tall.setPosition({12.7, 9.45});
    tall.setRotation(4);

    const Image frame = background.draw(stage());
    EXPECT_FALSE(background.renderer().isWaiting());
    EXPECT_TRUE(std::ranges::equal(frame.pixels(), Offscreen({120, 170}).draw(stage()).pixels()));
}

TEST_F(Pictures, FilteredTextWhoseGlyphsAWorkerFillsShowsAsDrawnInline) {
    stage().resize({90, 60});
    Offscreen background({90, 60}, Renderer::Preparation::Background);
    showPlainScreenForText(background);
    // Wider than the screen, so only what is on it is rasterised; the glyphs beyond its edges still cast their glow
    // and shadow over them.
    auto& text = stage().emplaceChild<TextField>("Glowing past both edges", TextFormat{.size = 12, .color = 0xFFE0A0});
    text.setPosition({-31.4, 20.6});
    text.setFilters({GlowFilter{.color = 0x40C0FF, .blur = 4, .strength = 2},
                     DropShadowFilter{.distance = 3, .angle = 45, .blur = 2}});

    rest(background);
    EXPECT_TRUE(std::ranges::equal(background.draw(stage()).pixels(), Offscreen({90, 60}).draw(stage()).pixels()));
}

TEST_F(Pictures, ABackgroundRendererRasterisesAtLeastOneStampOnEachFrameWithAShare) {
    stage().resize({60, 40});
    Offscreen background({60, 40}, Renderer::Preparation::Background);
    // Any stamp overruns so small a share, but the first of each frame is made all the same.
    background.renderer().setRasterisingShare(std::chrono::nanoseconds(1));
    for (int line = 0; line < 2; ++line) {
        stage().emplaceChild<TextField>("Text", TextFormat{.size = 6}).setPosition({2, 7.0 * line});
    }

    background.draw(stage());
    EXPECT_TRUE(background.renderer().isWaiting());
    const Image whole = background.draw(stage());
    EXPECT_FALSE(background.renderer().needsFrame(stage()));
    EXPECT_TRUE(std::ranges::equal(whole.pixels(), Offscreen({60, 40}).draw(stage()).pixels()));
}

TEST_F(Pictures, ABackgroundRendererMakesTheViewsAheadReadySoThatTheyShowOnTheirFirstFrame) {
    stage().resize({60, 40});
    Offscreen background({60, 40}, Renderer::Preparation::Background);
    stage().emplaceChild<Bitmap>(std::make_shared<Image>(Size{60, 40}, Pixel{10, 20, 30, 255}, 1));
    auto& place = stage().emplaceChild<Sprite>();
    place.setPosition({5, 3});
    // Scenes that a tap may show, each with a reduced picture that the room has had decoded.
    const auto makeScene = [&](Pixel color) {
        auto scene = std::make_shared<Sprite>();
        auto& bitmap = scene->emplaceChild<Bitmap>(makePicture(color));
        bitmap.setScale(3.3);
        bitmap.setPosition({1.5, 2.25});
        bitmap.picture()->prefetch();
        return scene;
    };
    const auto ahead = makeScene({200, 100, 0, 255});
    const auto other = makeScene({0, 100, 200, 255});
    stage().setAhead({{ahead, place.weak_from_this()}});
    settle();
    rest(background);

    // The one ahead shows at once, the other waits for its stamp; and the one ahead still does after it has gone.
    for (const auto& [scene, waits] : {std::pair(ahead, false), std::pair(other, true), std::pair(ahead, false)}) {
        const auto [waited, isAsDrawnInline] = showAndTakeAway(background, place, scene);
        EXPECT_EQ(waited, waits);
        EXPECT_TRUE(waited || isAsDrawnInline);
    }
}

TEST_F(Pictures, AViewAheadThatDoesNotFitTheBudgetWholeLeavesItToTheViewsAfterIt) {
    // Each stamp as large as the screen takes more than a quarter of the budget and less than a third.
    const int side = static_cast<int>(std::sqrt(Renderer::AHEAD_BUDGET / 3.5 / sizeof(PackedPixel)));
    const Size screen{side, side};
    stage().resize(screen);
    Offscreen background(screen, Renderer::Preparation::Background);
    auto& place = stage().emplaceChild<Sprite>();
    const auto makeScene = [&](int layers) {
        auto scene = std::make_shared<Sprite>();
        for (int layer = 0; layer < layers; ++layer) {
            auto& bitmap = scene->emplaceChild<Bitmap>(makePicture({200, 100, static_cast<std::uint8_t>(layer), 128}));
            bitmap.setScale(1.0 * screen.width / SIDE.width);
            bitmap.picture()->prefetch();
        }
        return scene;
    };
    // The second would fill what the first leaves only in part, and the third fits whole after the first.
    const auto first = makeScene(2);
    const auto second = makeScene(2);
    const auto third = makeScene(1);
    stage().setAhead(
        {{first, place.weak_from_this()}, {second, place.weak_from_this()}, {third, place.weak_from_this()}});
    settle();
    rest(background);

    for (const auto& [scene, waits] : {std::pair(third, false), std::pair(first, false), std::pair(second, true)}) {
        EXPECT_EQ(showAndTakeAway(background, place, scene).waited, waits) << scene->children().size() << " layers";
    }
}

TEST_F(Pictures, WhatTheFrameShowsIsMadeReadyWhereAViewAheadWillPlaceIt) {
    stage().resize({60, 40});
    Offscreen background({60, 40}, Renderer::Preparation::Background);
    Renderer& renderer = background.renderer();
    auto& place = stage().emplaceChild<Sprite>();
    place.setPosition({5, 3});
    auto& scene = place.emplaceChild<Sprite>();
    auto& bitmap = scene.emplaceChild<Bitmap>(makePicture({200, 100, 0, 255}));
    bitmap.setScale(3.3);
    bitmap.setPosition({1.5, 2.25});
    // A scene zooms when a close-up opens over it, and comes back when that closes.
    const Matrix zoomed{.a = 3, .d = 3, .tx = -20, .ty = -10};
    const auto shown = std::static_pointer_cast<const Sprite>(scene.shared_from_this());
    stage().setAhead({{shown, place.weak_from_this(), zoomed}, {shown, place.weak_from_this()}});
    rest(background);

    for (const Matrix& placement : {zoomed, Matrix{}, zoomed}) {
        scene.setScale(placement.a);
        scene.setPosition({placement.tx, placement.ty});
        const Image frame = background.draw(stage());
        // Neither waiting nor a draft: the first frame is the last.
        EXPECT_FALSE(renderer.needsFrame(stage())) << placement.a;
        EXPECT_TRUE(std::ranges::equal(frame.pixels(), Offscreen({60, 40}).draw(stage()).pixels())) << placement.a;
        settle();
        rest(background);
    }
}

TEST_F(Pictures, WhatWasKeptForTheViewsAheadGoesOnceNoneAreLeftWithoutWaitingForTheWorkAheadOfTheNextScreen) {
    stage().resize({60, 40});
    Offscreen screen({60, 40}, Renderer::Preparation::Background);
    auto& place = stage().emplaceChild<Sprite>();
    const auto view = std::make_shared<Sprite>();
    auto& bitmap = view->emplaceChild<Bitmap>(makePicture({200, 100, 0, 255}));
    bitmap.setScale(3.3);
    stage().setAhead({{view, place.weak_from_this()}});
    rest(screen);
    // Shown once and then ahead again, so that its stamp is known.
    place.addChild(view);
    screen.draw(stage());
    ASSERT_FALSE(screen.renderer().compositor().strokes().empty());
    const std::weak_ptr<const Canvas> stamp = screen.renderer().compositor().strokes().back().picture;
    ASSERT_FALSE(stamp.expired());
    view->removeFromParent();
    screen.draw(stage());
    rest(screen);
    ASSERT_FALSE(stamp.expired()) << "kept for the view ahead";

    // The room is left while the next scene's work ahead of need is under way.
    HeldWorkAhead nextSceneAhead;
    stage().setAhead({});
    screen.draw(stage());
    support::waitUntil([&stamp] { return stamp.expired(); });
    EXPECT_TRUE(stamp.expired());
    nextSceneAhead.letGo();
    settle();
}

TEST_F(Pictures, AViewAheadAsksAgainForAnEvictedPictureAndLetsItGoFirstOnceItHasItsStamp) {
    // Room for two decoded pictures. The room has asked for the view's picture and two more after it, which evict it.
    pictures().setBudget(2 * PICTURE_BYTES);
    const auto [place, view, bitmap] = makeOnePictureView();
    Offscreen background(stage().size(), Renderer::Preparation::Background);
    const PicturePtr& shown = bitmap.picture();
    const auto later = makePicture({1, 0, 0, 255});
    const auto last = makePicture({2, 0, 0, 255});
    for (const auto& picture : {shown, later, last}) {
        picture->prefetch();
        settle();
    }
    ASSERT_FALSE(shown->isReady());

    stage().setAhead({{view, place.weak_from_this()}});
    rest(background);
    EXPECT_EQ(decodes, 4) << "asked for once more";
    EXPECT_FALSE(later->isReady()) << "as the least lately used";

    // The stamp is made: of the pictures not in use, the view's goes first.
    const auto next = makePicture({3, 0, 0, 255});
    next->prefetch();
    settle();
    EXPECT_FALSE(shown->isReady());
    EXPECT_TRUE(last->isReady());
    expectWholeAtOnce(background, place, view);
}

TEST_F(Pictures, AViewAheadWhosePictureCantStayDecodedHasItDecodedForItsStampAlone) {
    // No room for a decoded picture that is not in use: each goes as soon as it comes.
    pictures().setBudget(PICTURE_BYTES - 1);
    const auto [place, view, bitmap] = makeOnePictureView();
    Offscreen background(stage().size(), Renderer::Preparation::Background);
    stage().setAhead({{view, place.weak_from_this()}});
    rest(background);
    EXPECT_EQ(decodes, 2) << "into the cache, and then for the stamp";
    EXPECT_FALSE(bitmap.picture()->isReady());
    expectWholeAtOnce(background, place, view);
}

TEST_F(Pictures, AViewAheadWhosePictureGoesWhileItsStampWaitsHasItDecodedForTheStampAlone) {
    // Room for one decoded picture.
    pictures().setBudget(PICTURE_BYTES);
    const auto [place, view, bitmap] = makeOnePictureView();
    Offscreen screen(stage().size(), Renderer::Preparation::Background);
    Renderer& renderer = screen.renderer();
    const PicturePtr& shown = bitmap.picture();
    stage().setAhead({{view, place.weak_from_this()}});
    screen.draw(stage());
    renderer.workAhead(stage());
    settle();
    ASSERT_TRUE(shown->isReady());

    // Its stamp waits behind other work ahead of need, and another picture takes its place in the cache meanwhile.
    HeldWorkAhead otherWork;
    renderer.workAhead(stage());
    makePicture({1, 0, 0, 255})->pixels();
    ASSERT_FALSE(shown->isReady());
    renderer.workAhead(stage());
    otherWork.letGo();
    settle();
    rest(screen);
    expectWholeAtOnce(screen, place, view);
}

/// The pixels decoded for the rasteriser are those of the decoded image, premultiplied; and there are either both or
/// neither, unless the bytes must decode.
void expectPixelsOfTheWholeDecoding(const Bytes& bytes, bool mustDecode = false) {
    const PixelsPtr pixels = decodePixels(bytes);
    const ImagePtr image = decodeImage(bytes, 1);
    if (mustDecode) {
        ASSERT_TRUE(pixels && image);
    }
    ASSERT_EQ(!pixels, !image);
    if (pixels) {
        EXPECT_TRUE(std::ranges::equal(pixels->pixels(), pixelsOf(*image)->pixels()));
    }
}

TEST(DecodedPixels, AreThoseOfTheDecodedImagePremultiplied) {
    // Straight colour with every alpha, as a PNG gives it, and opaque colour, as a JPEG does.
    Image straight({256, 2}, {});
    for (int x = 0; x < 256; ++x) {
        const auto byte = static_cast<std::uint8_t>(x);
        straight.at(x, 0) = {byte, 200, 17, byte};
        straight.at(x, 1) = {255, static_cast<std::uint8_t>(255 - x), byte, static_cast<std::uint8_t>(255 - x)};
    }
    const support::TemporaryFolder folder;
    writePng(straight, folder.path() / "straight.png");
    const std::filesystem::path rooms = std::filesystem::path(VEXHOLM_SOURCE_DIR) / "Assets/Data/Rooms";
    // As the exporter writes them: a JPEG, and PNGs of a palette of 8 bits with every alpha, and of 1 bit.
    for (const auto& file : {folder.path() / "straight.png", rooms / "Room9/Room9Power_puzzle_slice1.jpg",
                             rooms / "Room1/Room1Wall_cabinetOpen.png", rooms / "Room17/Room17Monitor_lock4_m5.png"}) {
        SCOPED_TRACE(file);
        expectPixelsOfTheWholeDecoding(readFile(file).value(), true);
    }
}

TEST(DecodedPixels, OfADamagedPngOfAPaletteAreThoseOfTheGeneralDecoder) {
    const Bytes whole =
        readFile(std::filesystem::path(VEXHOLM_SOURCE_DIR) / "Assets/Data/Rooms/Room1/Room1Wall_cabinetOpen.png")
            .value();
    const auto chunkAt = [&](std::string_view type) {
        return static_cast<std::size_t>(std::search(whole.begin(), whole.end(), type.begin(), type.end()) -
                                        whole.begin());
    };
    const std::vector<std::pair<std::string, std::function<void(Bytes&)>>> damages{
        {"cut short", [](Bytes& bytes) { bytes.resize(bytes.size() / 2); }},
        {"a changed byte of the pixels", [&](Bytes& bytes) { bytes[chunkAt("IDAT") + 100] ^= 0x5A; }},
        // Renamed, it is a chunk that may be passed over, and that fails its check.
        {"no palette", [&](Bytes& bytes) { std::ranges::copy(std::string_view("plTE"), &bytes[chunkAt("PLTE")]); }},
        {"no alphas", [&](Bytes& bytes) { std::ranges::copy(std::string_view("tRNs"), &bytes[chunkAt("tRNS")]); }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        Bytes bytes = whole;
        damage(bytes);
        expectPixelsOfTheWholeDecoding(bytes);
    }
}

TEST(StraightColour, IsRestoredAsByDivisionForEveryAlphaAndChannel) {
    for (unsigned alpha = 0; alpha < 256; ++alpha) {
        for (unsigned value = 0; value < 256; ++value) {
            const auto restored = [&](unsigned channel) {
                return alpha == 0 || alpha == 255 ? channel : std::min(255U, (channel * 255 + alpha / 2) / alpha);
            };
            const PackedPixel pixel = pack(value, 255 - value, value / 2, alpha);
            ASSERT_EQ(unpremultiply(pixel), pack(restored(value), restored(255 - value), restored(value / 2), alpha))
                << "alpha " << alpha << ", channel " << value;
        }
    }
}

/// Large, and written by the exporter with a restart at every row of blocks.
Bytes largeJpeg() {
    return readFile(std::filesystem::path(VEXHOLM_SOURCE_DIR) / "Assets/Data/Rooms/Room9/Room9Gallery_background.jpg")
        .value();
}

TEST(JpegBands, DecodeToThePixelsOfTheWholePicture) {
    const Bytes bytes = largeJpeg();
    const auto bands = JpegBands::find(bytes);
    ASSERT_TRUE(bands);
    EXPECT_EQ(bands->rows(), 90);
    EXPECT_EQ(bands->rowHeight(), 16);
    EXPECT_EQ(bands->top(bands->rows()), 1440);
    expectPixelsOfTheWholeDecoding(bytes, true);
}

TEST(JpegBands, AreNotFoundWhereTheRestartsDoNotStartEveryRowInTurn) {
    const Bytes whole = largeJpeg();
    const auto markerAt = [&](std::uint8_t marker) {
        const std::array<std::uint8_t, 2> bytes{0xFF, marker};
        return static_cast<std::size_t>(std::search(whole.begin(), whole.end(), bytes.begin(), bytes.end()) -
                                        whole.begin());
    };
    const std::vector<std::pair<std::string, std::function<void(Bytes&)>>> damages{
        {"a restart out of turn", [&](Bytes& bytes) { bytes[markerAt(0xD1) + 1] = 0xD2; }},
        {"a restart interval of another length", [&](Bytes& bytes) { ++bytes[markerAt(0xDD) + 5]; }},
        {"no end", [&](Bytes& bytes) { bytes.resize(bytes.size() - 2); }},
        {"cut short", [&](Bytes& bytes) { bytes.resize(bytes.size() / 2); }},
        {"progressive", [&](Bytes& bytes) { bytes[markerAt(0xC0) + 1] = 0xC2; }},
    };
    for (const auto& [name, damage] : damages) {
        Bytes bytes = whole;
        damage(bytes);
        EXPECT_FALSE(JpegBands::find(bytes)) << name;
        expectPixelsOfTheWholeDecoding(bytes);
    }
}

} // namespace
} // namespace runtime
