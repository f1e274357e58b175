/*
 * Checks the game's skin on a real room: the layout for two screen sizes, the tap area of an
 * inventory slot and the pulsing hint marker. The last case uses a bare skin and a plain sprite
 * tree to pin down when hooks run. Refreshing a skin lays things out again, and several cases
 * check that it does not add or run things twice.
 */
#include "varnholt/game/GameSkin.h"

#include "documents/engine.h"
#include "tests/support/TestRoom.h"
#include "varnholt/escapes/Actor.h"

namespace varnholt {
namespace {

using runtime::Point;
using runtime::Rect;

class GameSkinTest : public support::TestRoom {
protected:
    GameSkinTest() {
        // The screen size is global configuration and is set before the skin is given to the room,
        // because the layout follows from it.
        Configuration::screenWidth = 960;
        Configuration::screenHeight = 640;
        room->setSkin(std::make_shared<GameSkin>());
    }
};

TEST_F(GameSkinTest, TheLayoutFollowsTheScreenAndTheAdBand) {
    const auto& bar = room->emplaceChild<OverlayView>();
    EXPECT_EQ(room->sceneStack().scrollRect(), (Rect{88, 80, 860, 650}));
    EXPECT_EQ(room->inventory().scrollRect(), (Rect{0, 80, 100, 650}));
    EXPECT_EQ(room->backButton().y(), 458);
    EXPECT_EQ(room->actor()->position(), (Point{336, 288}));
    EXPECT_EQ(bar.buttonHelp.x(), 695);

    // Twice the size in both directions doubles the scale. Without the ad band the scroll area
    // starts at 40 instead of 80 and is 640 high instead of 650.
    Configuration::screenWidth = 1920;
    Configuration::screenHeight = 1280;
    Configuration::reserveAdArea = false;
    room->skin()->refresh();
    EXPECT_EQ(room->sceneStack().scaleX(), 2);
    EXPECT_EQ(room->sceneStack().scrollRect(), (Rect{88, 40, 860, 640}));
    EXPECT_EQ(room->inventory().x(), 1720);
    EXPECT_EQ(bar.buttonMoreGames.x(), 156);
    // The refresh laid the button out again without adding a second drawing.
    EXPECT_EQ(room->backButton().children().size(), 1U);
}

TEST_F(GameSkinTest, AWholeSlotCountsAsItsItem) {
    auto& key = heldItem("key");
    // The point is given in the coordinates of the slot, the item's parent, and not in those of
    // the item.
    tap(key.parent()->localToGlobal({95, 80}));
    EXPECT_EQ(room->inventory().selectedItem(), &key);
}

TEST_F(GameSkinTest, AMarkerPulsesAndStillFadesOut) {
    auto& marker = room->createHintMarker(main->button("spot", {200, 300}));
    marker.setEnabled(true);
    room->skin()->refresh();
    settle();
    // The spot is 50 by 50 at (200, 300), so its centre is at (225, 325).
    EXPECT_EQ(marker.bounds().center(), (Point{225, 325}));
    EXPECT_EQ(marker.children().size(), 1U);
    // What the eye sees is the product of both alphas, so the test holds whichever of the two
    // objects pulses or fades.
    const auto shownAlpha = [&] { return marker.alpha() * marker.children().at(0)->alpha(); };
    const double before = shownAlpha();
    advance(0.2);
    EXPECT_NE(shownAlpha(), before);

    marker.setEnabled(false);
    advance(0.4);
    EXPECT_LT(shownAlpha(), 0.05);
}

TEST_F(GameSkinTest, HooksRunOnceOnTheStageAndNotOnWhatTheyAdd) {
    const auto root = std::make_shared<runtime::Sprite>("root");
    int runs = 0;
    Skin skin;
    skin.registerHook("box", [&](runtime::DisplayObject& box) {
        ++runs;
        dynamic_cast<runtime::Sprite&>(box).emplaceChild<runtime::Sprite>("box");
    });
    skin.attach(*root);
    // Both boxes exist before the root is on the stage, and the hook then adds another to the
    // outer one. A count of 1 means that neither inner box set it off.
    root->emplaceChild<runtime::Sprite>("box").emplaceChild<runtime::Sprite>("box");
    EXPECT_EQ(runs, 0);
    runtime::stage().addChild(root);
    EXPECT_EQ(runs, 1);
    root->removeChildren();
    skin.refresh();
    skin.detach();
    // The root is still on the stage, so it is the detached skin that keeps this box from running
    // the hook.
    root->emplaceChild<runtime::Sprite>("box");
    EXPECT_EQ(runs, 1);
}

} // namespace
} // namespace varnholt
