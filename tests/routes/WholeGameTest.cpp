#include "runtime/sdl/Offscreen.h"
#include "tests/support/TestRuntime.h"
#include "tools/playtest/Routes.h"
#include "varnholt/save/Levels.h"
#include "varnholt/save/Save.h"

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
