/*
 * Checks how objects of a scene behave when they are switched on and off, shared between scenes,
 * echoed in another scene, placed with a pivot or given a caption. Most cases change an object,
 * move the clock part of the way or let it settle, and then compare visibility, alpha, hit tests
 * and recorded messages. The echo cases use a room of two scenes, in which a switch toggles the
 * lamp that the other scene mirrors.
 */
#include "runtime/display/TextField.h"
#include "tests/support/TestRoom.h"
#include "varnholt/game/GameFonts.h"

namespace varnholt {
namespace {

using runtime::Point;
using runtime::Rect;

class DocumentTest : public support::TestRoom {};

TEST_F(DocumentTest, AnObjectStopsTakingTapsAtOnceAndHidesWhenItHasFaded) {
    // An alpha other than 1 shows that fading back in returns to the object's own alpha.
    auto& lamp = main->add({.name = "lamp", .alpha = 0.8, .interactive = true});
    lamp.setEnabled(false);
    advance(0.1);
    EXPECT_TRUE(lamp.visible());
    // The lamp is still visible in mid-fade, yet a tap at its place must already reach something
    // else.
    EXPECT_NE(&runtime::stage().objectAt({10, 10}), &lamp);
    settle();
    EXPECT_FALSE(lamp.visible());

    lamp.setEnabled(true);
    // Enabling reverses the order: the lamp takes taps from the first moment, while it is still
    // fully transparent.
    EXPECT_EQ(lamp.alpha(), 0);
    EXPECT_EQ(&runtime::stage().objectAt({10, 10}), &lamp);
    settle();
    EXPECT_EQ(lamp.alpha(), 0.8);
}

TEST_F(DocumentTest, AnInstantChangeIsNotUndoneByAnEarlierFade) {
    auto& lamp = main->button("lamp");
    lamp.setEnabled(false);
    lamp.changeEnabledState(true, false);
    // Gives the earlier fade time to run out; if its ending still took effect, it would hide the
    // lamp that was enabled after it.
    settle();
    EXPECT_TRUE(lamp.visible());
    EXPECT_EQ(lamp.alpha(), 1);
}

struct SceneWithDoor : support::TestScene {
    using TestScene::TestScene;
    // Names the door alone, so the handle stays private to its scene and serves as the
    // counterexample.
    Sprites sharedSprites() const override { return {door}; }

    InteractiveSprite& door = button("door");
    InteractiveSprite& unshared = button("handle");
};

TEST_F(DocumentTest, SharedObjectsFollowEachOtherWithoutMessages) {
    auto& first = room->createScene<SceneWithDoor>();
    auto& second = room->createScene<SceneWithDoor>();
    auto& third = room->createScene<SceneWithDoor>();
    // The change is made in the second of three scenes, so that it has to reach one created before
    // and one created after.
    room->actionDisable({second.door, second.unshared})();
    EXPECT_FALSE(first.door.enabled());
    EXPECT_FALSE(third.door.enabled());
    EXPECT_TRUE(first.unshared.enabled());
    // The door is hidden in three scenes but reported once, for the scene where the action took
    // place.
    EXPECT_EQ(messages, (Messages{"Scene.door.hide", "Scene.handle.hide"}));
}

/// A view of the room that echoes the lamp of the wall: a glow while it is on, on a shelf that takes taps only where
/// its own parts are, and a shadow while it is off. It comes before the wall, as a script may create it.
struct View : support::TestScene {
    explicit View(PackagePtr package) : TestScene(std::move(package), "View") {}

    InteractiveSprite& floor = button("floor");
    InteractiveSprite& shelf = dummy("shelf");
    // The lamp is named by text because its scene does not exist yet when this one is built. The
    // glow's own alpha scales the lamp's: a lamp at 0.6 gives a glow of 0.3.
    Echo& glow = echo({.name = "shelf_glow", .alpha = 0.5}, "Wall.lamp", true, &shelf);
    Echo& shadow = echo({.name = "shadow"}, "Wall.lamp", false);
};

struct Wall : support::TestScene {
    explicit Wall(PackagePtr package) : TestScene(std::move(package), "Wall") {}

    // Starts hidden, so a new room shows the shadow and not the glow.
    InteractiveSprite& lamp = add({.name = "lamp", .visible = false});
    InteractiveSprite& lightSwitch = button("lightSwitch", {100, 0});
};

class EchoTest : public DocumentTest {
protected:
    // Can be called again for a second room; both pointers are then set anew, as the old ones
    // point into the room that was replaced.
    void buildRoom() {
        newRoom();
        view = &room->createScene<View>();
        wall = &room->createScene<Wall>();
        room->actionUse(wall->lightSwitch, room->actionToggle({wall->lamp}));
        room->sceneStack().push(*view);
        settle();
    }

    /// Shown and at what alpha, or hidden.
    static std::optional<double> stateOf(const runtime::DisplayObject& object) {
        return object.visible() ? std::optional(object.alpha()) : std::nullopt;
    }

    View* view = nullptr;
    Wall* wall = nullptr;
};

TEST_F(EchoTest, AnEchoFollowsItsObjectThroughTapsFadesAndAResumeButIsNoObject) {
    buildRoom();
    EXPECT_EQ(stateOf(view->glow), std::nullopt);
    EXPECT_EQ(stateOf(view->shadow), 1.0);
    // The floor and the shelf; the two echoes are not counted as objects.
    EXPECT_EQ(view->allObjects().size(), 2U);

    tap(wall->lightSwitch);
    advance(0.1);
    // The bounds make sure that the fade is truly in progress, since the products compared below
    // would also hold at its ends.
    const double lampAlpha = wall->lamp.alpha();
    ASSERT_GT(lampAlpha, 0.1);
    ASSERT_LT(lampAlpha, 0.9);
    EXPECT_TRUE(view->glow.visible());
    EXPECT_DOUBLE_EQ(view->glow.alpha(), lampAlpha * 0.5);
    EXPECT_DOUBLE_EQ(view->shadow.alpha(), 1 - lampAlpha);
    EXPECT_EQ(&runtime::stage().objectAt(view->glow.localToGlobal({25, 25})), &view->floor)
        << "an echo takes no taps, nor makes its container take them";

    // Comes while the lamp is still fading in, so the echoes must turn back from a halfway state.
    tap(wall->lightSwitch);
    settle();
    EXPECT_EQ(stateOf(view->glow), std::nullopt) << "a fade that was cut short";
    EXPECT_EQ(stateOf(view->shadow), 1.0);
    tap(wall->lightSwitch);
    settle();
    EXPECT_EQ(stateOf(view->glow), 0.5);
    EXPECT_EQ(stateOf(view->shadow), std::nullopt);

    // Recorded while the lamp is on. After the reload nothing advances the clock, so the echoes
    // must have their final state as soon as loading returns.
    const auto bytes = room->replay();
    buildRoom();
    room->loadFromReplay(bytes);
    EXPECT_EQ(room->replay(), bytes);
    EXPECT_EQ(stateOf(view->glow), 0.5);
    EXPECT_EQ(stateOf(view->shadow), std::nullopt);

    // The lamp is on here, so this tap starts a fade out, which the instant change then has to
    // override.
    tap(wall->lightSwitch);
    advance(0.1);
    room->changeEnabledState(wall->lamp, true, false);
    settle();
    EXPECT_EQ(stateOf(view->glow), 0.5) << "an instant change that cut a fade short";
    EXPECT_EQ(stateOf(view->shadow), std::nullopt);
}

TEST_F(DocumentTest, APivotMovesTheOriginOfABitmapButTheOutlineOfARectangle) {
    // The bitmap's origin moves to 100 + 20 and 50 + 10 while its left edge stays at 100. The
    // rectangle's outline shifts the other way, to 100 - 20 and 50 - 10.
    const ExporterSupport::Object object{.name = "piece", .position = {100, 50}, .pivot = {20, 10}};
    const auto& bitmap = ExporterSupport::addSprite(*main, *main, object, "Skin_BackButton");
    EXPECT_EQ(bitmap.position(), (Point{120, 60}));
    EXPECT_EQ(bitmap.bounds().x, 100);
    EXPECT_EQ(main->add(object).bounds(), (Rect{80, 40, 50, 50}));
    // An unknown picture name yields an empty sprite and no exception.
    EXPECT_TRUE(ExporterSupport::addSprite(*main, *main, object, "NoSuchPicture").bounds().isEmpty());
}

TEST_F(DocumentTest, CaptionsAreTranslatedCentredAndShrunkToFit) {
    GameFonts::init();
    Language::shared().addLanguage("English", "mPlay: \"Play\"");
    Language::shared().setActiveLanguage("English");
    // The box is 200 by 60, so a centred caption has its middle at x 100 and y 30.
    auto& caption = ExporterSupport::addText(*main, *main, {.name = "caption"}, "mPlay", "button", 200, 60);
    // Looks the child up at each call, so a drawing that setText() may have replaced is not used
    // through an old reference.
    const auto drawing = [&]() -> auto& {
        return dynamic_cast<runtime::TextField&>(*caption.children().at(0));
    };
    EXPECT_EQ(drawing().text(), "Play");
    EXPECT_EQ(drawing().scaleX(), 1);
    EXPECT_NEAR(caption.bounds().center().x, 100, 1e-6);

    // Text that is no key is shown as it stands. Shrinking must bring it to the full box width,
    // and the child count shows that the old drawing is gone.
    caption.setText("A title that is no key, and far too long for its box");
    EXPECT_EQ(caption.children().size(), 1U);
    EXPECT_NEAR(caption.width(), 200, 1e-6);
    EXPECT_NEAR(caption.bounds().center().y, 30, 1e-6);
}

} // namespace
} // namespace varnholt
