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

} // namespace
