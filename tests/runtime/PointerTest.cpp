#include "runtime/display/Shape.h"
#include "tests/support/TestRuntime.h"

#include <gmock/gmock.h>

namespace runtime {
namespace {

using testing::ElementsAre;

class Pointer : public support::TestRuntime {
protected:
    static Sprite& addBox(Sprite& parent, const std::string& name, const Rect& rect) {
        auto& box = parent.emplaceChild<Sprite>(name);
        box.emplaceChild<Shape>().fillRect(rect, 0, 0);
        return box;
    }
    static std::string nameAt(double x, double y) { return stage().objectAt({x, y}).name(); }

    template <typename... Args>
    void record(Signal<Args...>& signal, const std::string& text) {
        signal.connect([this, text](Args...) { events.push_back(text); });
    }

    std::vector<std::string> events;
};

TEST_F(Pointer, ReachesTheTopmostShownObjectThatTakesIt) {
    auto& scene = stage().emplaceChild<Sprite>("scene");
    addBox(scene, "low", {0, 0, 100, 100});
    auto& high = addBox(scene, "high", {50, 0, 100, 100});
    high.setAlpha(0);
    EXPECT_EQ(nameAt(60, 10), "high");
    EXPECT_EQ(&stage().objectAt({150, 10}), &stage());

    high.setPointerEnabled(false);
    EXPECT_EQ(nameAt(60, 10), "low");
    EXPECT_EQ(nameAt(120, 10), "scene");
    high.setVisible(false);
    EXPECT_EQ(nameAt(120, 10), "");
    scene.setPointerChildren(false);
    EXPECT_EQ(nameAt(60, 10), "scene");
}

TEST_F(Pointer, FollowsTransformsAndScrollRects) {
    auto& window = stage().emplaceChild<Sprite>("window");
    window.setScale(2);
    window.setScrollRect(Rect{100, 100, 50, 50});
    auto& bar = addBox(window, "bar", {0, 0, 200, 10});
    bar.setPosition({120, 100});
    bar.setRotation(450);
    EXPECT_EQ(bar.bounds(), (Rect{110, 100, 10, 200}));
    EXPECT_EQ(nameAt(30, 90), "bar");
    EXPECT_EQ(nameAt(30, 110), "");
    EXPECT_EQ(nameAt(50, 10), "");
}

TEST_F(Pointer, AHiddenHitAreaReplacesTheContentUntilItIsGone) {
    auto& door = addBox(stage(), "door", {0, 0, 10, 10});
    auto& area = stage().emplaceChild<Shape>();
    area.fillCircle({0, 0}, 20, 0);
    area.setPosition({200, 200});
    area.setVisible(false);
    door.setHitArea(&area);
    EXPECT_EQ(nameAt(5, 5), "");
    EXPECT_EQ(nameAt(210, 210), "door");
    EXPECT_EQ(nameAt(218, 218), "");
    area.removeFromParent();
    EXPECT_EQ(nameAt(210, 210) + nameAt(5, 5), "");
}

TEST_F(Pointer, AScreenRemovedByItsOwnTapLastsUntilTheTapIsOver) {
    auto& screen = stage().emplaceChild<Sprite>();
    auto& button = addBox(screen, "button", {0, 0, 10, 10});
    const auto watch = button.watch();
    button.released.connect([&](const PointerEvent&) { screen.removeFromParent(); });
    record(button.removedFromStage, "removed");
    screen.released.connect([&](const PointerEvent& event) { events.push_back(event.target.name()); });
    tap({5, 5});
    EXPECT_THAT(events, ElementsAre("removed", "button"));
    EXPECT_TRUE(watch.expired());
    stage().movePointer({6, 6});
}

TEST_F(Pointer, EnterAndLeaveReachOnlyWhatThePointerCrosses) {
    auto& group = stage().emplaceChild<Sprite>();
    auto& first = addBox(group, "first", {0, 0, 10, 10});
    auto& second = addBox(group, "second", {10, 0, 10, 10});
    second.setHandCursor(true);
    record(group.entered, "+group");
    record(group.left, "-group");
    record(first.left, "-first");
    record(second.entered, "+second");
    stage().movePointer({5, 5});
    EXPECT_FALSE(stage().wantsHandCursor());
    stage().pressPointer({15, 5});
    EXPECT_TRUE(stage().wantsHandCursor());
    stage().withdrawPointer();
    EXPECT_THAT(events, ElementsAre("+group", "-first", "+second", "-group"));
}

TEST_F(Pointer, AChildAddedWhileItsParentJoinsTheStageIsToldOnce) {
    const auto parent = std::make_shared<Sprite>();
    const auto child = std::make_shared<Sprite>();
    parent->addedToStage.connect([&] { parent->addChild(child); });
    record(child->addedToStage, "added");
    record(child->removedFromStage, "removed");
    stage().addChild(parent);
    restartRuntime();
    EXPECT_THAT(events, ElementsAre("added"));
    EXPECT_FALSE(child->isOnStage());
}

} // namespace
} // namespace runtime
