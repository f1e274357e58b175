#include "runtime/display/Bitmap.h"
#include "runtime/sdl/Offscreen.h"
#include "tests/routes/Walk.h"
#include "tests/support/TestRuntime.h"
#include "tools/playtest/Objects.h"
#include "tools/playtest/Routes.h"
#include "varnholt/escapes/Room.h"
#include "varnholt/escapes/SceneStack.h"
#include "varnholt/save/Levels.h"
#include "varnholt/save/Save.h"
#include "varnholt/view/level/LevelSelect.h"

#include <sstream>

using namespace varnholt;

namespace {

// Unlike the tests of single routes, this one decodes every picture.
TEST(WholeGame, IsPlayedFromAFreshSaveByTapsAlone) {
    const support::LogRecorder log;
    std::ostringstream output;
    playtest::HeadlessGame game;
    playtest::Driver driver(game, output);
    playtest::playWholeGame(driver);
    EXPECT_FALSE(log.contains("can't be"));

    driver.play("restart");
    EXPECT_EQ(Save::diamondsCollected(), 18);
    EXPECT_TRUE(Save::getSecretRoomOpened());
    for (int level = 1; level <= Levels::LAST_LEVEL; ++level) {
        EXPECT_TRUE(Save::isLevelFinished(level)) << level;
        EXPECT_FALSE(Save::getRoomReplayData(level)) << level;
    }
}

/// Whether every picture that the scene shows is decoded.
bool isDecoded(const runtime::DisplayObject& object) {
    if (!object.visible()) {
        return true;
    }
    if (const auto* bitmap = dynamic_cast<const runtime::Bitmap*>(&object); bitmap && bitmap->picture()) {
        return bitmap->picture()->isReady();
    }
    const runtime::Sprite* sprite = object.asSprite();
    return !sprite || std::ranges::all_of(sprite->children(), [](const auto& child) { return isDecoded(*child); });
}

/// Going back is one tap away, so the scene below the top one stays decoded whatever the budget.
bool isSceneBelowDecoded() {
    const Room* room = LevelSelect::currentRoom();
    const auto scenes = room ? room->sceneStack().scenes() : RefList<runtime::Sprite>{};
    return scenes.size() < 2 || isDecoded(scenes[scenes.size() - 2]);
}

// Each tap changes what another scene shows; the next tap opens that scene. Settling waits for the work ahead of need.
TEST(WholeGame, DecodesWhatATapHasBroughtWithinOneTapBeforeTheNextTap) {
    struct Case {
        std::string room;
        int lastLine;
        std::string object;
    };
    const Case cases[] = {
        {"Room2", 15, "Room2Monitor.monitorOn"},         // a close-up of the top scene
        {"Room3", 39, "Room3Zoom.shirt"},                // the zoom of an item just taken
        {"Room6", 51, "Room6Wall.wreckingBallReleased"}, // the scene below
    };
    for (const Case& one : cases) {
        Walk walk;
        for (const playtest::Command& step : playtest::readRoute(one.room)) {
            walk.driver.run(step);
            if (step.place == one.room + ".route:" + std::to_string(one.lastLine)) {
                break;
            }
        }
        const runtime::DisplayObject& object = playtest::findObject(walk.game.menu(), one.object);
        EXPECT_TRUE(object.visible() && isDecoded(object)) << one.object;
    }
}

// The monitor's last lock goes back past the desk to the main view, and opens the safe there. While the player looks at
// the monitor, the renderer makes the main view ready too, as far as its budget goes: the tap shows it from the stamps
// made then, and only what the tap has revealed needs its picture.
TEST(WholeGame, APuzzleThatGoesBackTwoScenesFindsTheMainViewMadeReadyAhead) {
    std::ostringstream output;
    playtest::HeadlessGame game({.size = {480, 320}, .showsPictures = false});
    runtime::Offscreen screen(runtime::stage().size(), runtime::Renderer::Preparation::Background);
    playtest::Driver driver(game, output);
    runtime::Renderer& renderer = screen.renderer();
    const auto rest = [&] {
        while (renderer.needsFrame(runtime::stage()) || renderer.hasWorkAhead()) {
            if (renderer.needsFrame(runtime::stage())) {
                screen.draw(runtime::stage());
            } else {
                renderer.workAhead(runtime::stage());
            }
            game.runtime().settle();
        }
    };
    for (const playtest::Command& step : playtest::readRoute("Room17")) {
        driver.run(step);
        rest();
        if (step.place == "Room17.route:56") {
            break;
        }
    }
    EXPECT_EQ(LevelSelect::currentRoom()->sceneStack().topScene()->name(), "Room17Main");
    EXPECT_FALSE(isDecoded(playtest::findObject(game.menu(), "Room17Main.background")));
    EXPECT_TRUE(isDecoded(playtest::findObject(game.menu(), "Room17Main.safeOpen")));
}

/// What every route ends in, played with each step drawn under that picture budget, or with nothing drawn.
std::string playRoutes(std::optional<std::size_t> pictureBudget) {
    std::ostringstream output;
    // Blank pictures of their true sizes are decoded and evicted like real ones, at a fraction of the cost.
    playtest::HeadlessGame game({.size = {480, 320}, .showsPictures = false, .pictureBudget = pictureBudget});
    runtime::Offscreen screen(runtime::stage().size(), runtime::Renderer::Preparation::Background);
    playtest::Driver driver(game, output);
    for (const std::string& room : playtest::findRoutes()) {
        for (const playtest::Command& step : playtest::readRoute(room)) {
            driver.run(step);
            while (pictureBudget && screen.renderer().needsFrame(runtime::stage())) {
                screen.draw(runtime::stage());
                game.runtime().settle();
            }
            EXPECT_TRUE(!pictureBudget || isSceneBelowDecoded()) << step.place;
        }
        driver.play("state");
    }
    EXPECT_TRUE(!pictureBudget || runtime::pictures().evictions() > 0);
    return output.str();
}

// A budget below what a scene shows: pictures are evicted at every change of scene, and decoded again on the way back.
TEST(WholeGame, EndsEveryRouteAsBeforeUnderASmallPictureBudget) {
    const support::LogRecorder log;
    EXPECT_EQ(playRoutes(std::size_t{4} << 20), playRoutes(std::nullopt));
    EXPECT_FALSE(log.contains("can't be"));
}

} // namespace
