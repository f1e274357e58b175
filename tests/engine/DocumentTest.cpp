#include "runtime/display/TextField.h"
#include "tests/support/TestRoom.h"
#include "varnholt/game/GameFonts.h"

namespace varnholt {
namespace {

using runtime::Point;
using runtime::Rect;

class DocumentTest : public support::TestRoom {};

TEST_F(DocumentTest, AnObjectStopsTakingTapsAtOnceAndHidesWhenItHasFaded) {
    auto& lamp = main->add({.name = "lamp", .alpha = 0.8, .interactive = true});
    lamp.setEnabled(false);
    advance(0.1);
    EXPECT_TRUE(lamp.visible());
    EXPECT_NE(&runtime::stage().objectAt({10, 10}), &lamp);
    settle();
    EXPECT_FALSE(lamp.visible());

    lamp.setEnabled(true);
    EXPECT_EQ(lamp.alpha(), 0);
    EXPECT_EQ(&runtime::stage().objectAt({10, 10}), &lamp);
    settle();
    EXPECT_EQ(lamp.alpha(), 0.8);
}

TEST_F(DocumentTest, AnInstantChangeIsNotUndoneByAnEarlierFade) {
    auto& lamp = main->button("lamp");
    lamp.setEnabled(false);
    lamp.changeEnabledState(true, false);
    settle();
    EXPECT_TRUE(lamp.visible());
    EXPECT_EQ(lamp.alpha(), 1);
}

struct SceneWithDoor : support::TestScene {
    using TestScene::TestScene;
    Sprites sharedSprites() const override { return {door}; }

    InteractiveSprite& door = button("door");
    InteractiveSprite& unshared = button("handle");
};

TEST_F(DocumentTest, SharedObjectsFollowEachOtherWithoutMessages) {
    auto& first = room->createScene<SceneWithDoor>();
    auto& second = room->createScene<SceneWithDoor>();
    auto& third = room->createScene<SceneWithDoor>();
    room->actionDisable({second.door, second.unshared})();
    EXPECT_FALSE(first.door.enabled());
    EXPECT_FALSE(third.door.enabled());
    EXPECT_TRUE(first.unshared.enabled());
    EXPECT_EQ(messages, (Messages{"Scene.door.hide", "Scene.handle.hide"}));
}

TEST_F(DocumentTest, APivotMovesTheOriginOfABitmapButTheOutlineOfARectangle) {
    const ExporterSupport::Object object{.name = "piece", .position = {100, 50}, .pivot = {20, 10}};
    const auto& bitmap = ExporterSupport::addSprite(*main, *main, object, "Skin_BackButton");
    EXPECT_EQ(bitmap.position(), (Point{120, 60}));
    EXPECT_EQ(bitmap.bounds().x, 100);
    EXPECT_EQ(main->add(object).bounds(), (Rect{80, 40, 50, 50}));
    EXPECT_TRUE(ExporterSupport::addSprite(*main, *main, object, "NoSuchPicture").bounds().isEmpty());
}

TEST_F(DocumentTest, CaptionsAreTranslatedCentredAndShrunkToFit) {
    GameFonts::init();
    Language::shared().addLanguage("English", "mPlay: \"Play\"");
    Language::shared().setActiveLanguage("English");
    auto& caption = ExporterSupport::addText(*main, *main, {.name = "caption"}, "mPlay", "button", 200, 60);
    const auto drawing = [&]() -> auto& {
        return dynamic_cast<runtime::TextField&>(*caption.children().at(0));
    };
    EXPECT_EQ(drawing().text(), "Play");
    EXPECT_EQ(drawing().scaleX(), 1);
    EXPECT_NEAR(caption.bounds().center().x, 100, 1e-6);

    caption.setText("A title that is no key, and far too long for its box");
    EXPECT_EQ(caption.children().size(), 1U);
    EXPECT_NEAR(caption.width(), 200, 1e-6);
    EXPECT_NEAR(caption.bounds().center().y, 30, 1e-6);
}

} // namespace
} // namespace varnholt
