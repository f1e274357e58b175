/*
 * Exercises the stack of close-up scenes above the main one: pushing, popping, returning to an
 * open scene and showing the back button. Calls go either through room actions and taps or
 * straight to `stack`. Tests that enable the expensive animation must settle or advance time
 * before they check what is visible, since the scene below stays on screen during a transition.
 */
#include "tests/support/TestRoom.h"

namespace varnholt {
namespace {

class SceneStackTest : public support::TestRoom {
protected:
    // Bound once, to the room that exists when the fixture is built.
    SceneStack& stack = room->sceneStack();
    support::TestScene& desk = addScene("Desk");
    support::TestScene& drawer = addScene("Drawer");
};

TEST_F(SceneStackTest, ACloseUpZoomsTheSceneBelowAndTheBackButtonUndoesIt) {
    Configuration::expensiveAnimation = true;
    auto& spot = main->button("spot", {75, 475});
    room->actionMove(spot, desk, {.onPop = [&] { messages.emplace_back("onPop"); }});
    EXPECT_FALSE(room->backButton().visible());

    touch(spot);
    // Lands during the transition and is dropped: the messages and the replay below hold only one
    // tap on the spot.
    touch(spot);
    EXPECT_TRUE(main->visible());
    settle();
    EXPECT_FALSE(main->visible());
    EXPECT_EQ(main->position(), (runtime::Point{0, -1080}));
    EXPECT_TRUE(room->backButton().visible());

    tap(room->backButton());
    settle();
    EXPECT_EQ(messages,
              (Messages{"Main.spot.used.emptyHanded", "SceneStack.push.Desk", "onPop", "SceneStack.pop.Desk"}));
    // The spot at (75, 475) is found again at (100, 500), so the zoom and shift of the main scene
    // are fully undone.
    EXPECT_EQ(&runtime::stage().objectAt({100, 500}), &spot);
    EXPECT_EQ(desk.parent(), nullptr);
    EXPECT_EQ(room->replay(), (Bytes{1, 2, 3, 0, 0}));
}

// Pushing the scene already on top does nothing. Pushing one further down drops those above it,
// but only the top one, Drawer, reports a pop; Desk leaves silently and its callback must not run.
TEST_F(SceneStackTest, PushingAnOpenSceneReturnsToIt) {
    stack.push(desk, {.popCallback = [] { FAIL(); }});
    stack.push(drawer);
    stack.push(drawer);
    stack.push(*main);
    EXPECT_EQ(messages, (Messages{"SceneStack.push.Desk", "SceneStack.push.Drawer", "SceneStack.pop.Drawer"}));
    EXPECT_EQ(stack.sceneRecordCount(), 1);
    EXPECT_TRUE(main->isShowing());
    EXPECT_FALSE(desk.isOnStage());
}

TEST_F(SceneStackTest, ASceneCanComeBackInEitherFormWhileItStillFadesOut) {
    Configuration::expensiveAnimation = true;
    auto& pen = desk.button("pen");
    // The order covers each change of form: opaque to transparent, transparent twice, back to
    // opaque, and opaque twice.
    for (const bool transparent : {false, true, true, false, false}) {
        stack.push(desk, {.transparent = transparent});
        settle();
        EXPECT_EQ(&runtime::stage().objectAt({10, 10}), &pen);
        EXPECT_EQ(desk.alpha(), 1);
        EXPECT_EQ(main->visible(), transparent);
        stack.pop();
        // Too short for the fade-out to end, so the next push meets the scene while it is still
        // leaving.
        advance(0.1);
    }
}

// The script's switch and the top scene's option are separate conditions, and either hides the
// button. Popping Drawer brings it back because Desk doesn't disable it.
TEST_F(SceneStackTest, TheScriptAndTheTopSceneCanEachHideTheBackButton) {
    stack.push(desk);
    room->actionBackButtonState(false)();
    EXPECT_FALSE(room->backButton().visible());
    room->actionBackButtonState(true)();
    stack.push(drawer, {.disablesBackButton = true});
    EXPECT_FALSE(room->backButton().visible());
    room->actionPopScene()();
    EXPECT_TRUE(room->backButton().visible());
}

} // namespace
} // namespace varnholt
