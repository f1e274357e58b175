// Random play. The sanitizers are the judges of most of it. See docs/playtest.md.

#include "tests/routes/Monkey.h"

#include "runtime/Log.h"
#include "tests/routes/Walk.h"
#include "tests/support/ScriptedExtensions.h"
#include "tools/playtest/Objects.h"
#include "tools/playtest/RoomReport.h"
#include "tools/playtest/Routes.h"
#include "varnholt/game/GameMain.h"
#include "varnholt/save/Diamonds.h"
#include "varnholt/view/level/LevelSelect.h"

#include <gtest/gtest.h>

using namespace varnholt;

namespace {

constexpr const char* STORES[] = {"GooglePlay", "Amazon", "AppStore", "Test"};
constexpr const char* LANGUAGES[] = {"en", "ru", "ko"};

/// Whether the scarabs were neither given nor deleted behind the room's back, which rightly changes it on a resume.
bool agreesWithSavedScarabs(const Room& room) {
    for (int id = 0; id < Diamonds::COUNT; ++id) {
        if (room.wasDiamondFound(id) != Save::wasDiamondFound(id)) {
            return false;
        }
    }
    return true;
}

// Reports the live room, restarts the game, resumes the level and expects the same report. It
// compares nothing when no room is open or when the room and the save differ on a scarab. For a
// finished room it only checks that no record is left to resume.
void expectToResumeAsLeft(Walk& walk) {
    walk.game.runtime().settle();
    const Room* room = LevelSelect::currentRoom();
    if (!room || !agreesWithSavedScarabs(*room)) {
        return;
    }
    // A room whose seed is not its own number is kept under SPECIAL_ROOM, so that is the level to
    // look up and to resume.
    const bool isSecret = room->roomSeed() != room->roomNumber();
    const int level = isSecret ? GameMain::SPECIAL_ROOM : room->roomNumber();
    if (room->isFinished()) {
        EXPECT_FALSE(Save::getRoomReplayData(level));
        return;
    }
    // Until its first tap, a room that was started afresh leaves an earlier record alone.
    if (const bool hasTaps = room->replay().size() > 2; !hasTaps) {
        return;
    }
    // Taken as text before the restart, since the room behind `room` may be gone after it. The
    // check below asks for the live room afresh.
    const std::string left = playtest::reportState(*room);
    SCOPED_TRACE("record " + playtest::reportRecord(*room));
    walk.driver.play(fmt::format("restart; resume {}", level));
    EXPECT_EQ(playtest::reportState(playtest::liveRoom()), left);
}

class MonkeyInRoom : public testing::TestWithParam<std::string> {};

// The route's name becomes the test's name, which GoogleTest accepts only when it is unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(All, MonkeyInRoom, testing::ValuesIn(playtest::findRoutes()),
                         [](const auto& info) { return info.param; });

TEST_P(MonkeyInRoom, LeavesARoomThatResumes) {
    runtime::setLogEcho(false);
    const std::vector<playtest::Command> route = playtest::readRoute(GetParam());
    for (const unsigned seed : support::seeds(4)) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        // The length of the route sets routes apart under one seed: seed 2 with 45 commands rolls
        // from 2045.
        support::Dice dice(seed * 1000 + route.size());
        Walk walk({.settings = {.store = STORES[seed % std::size(STORES)]}});
        if (dice.oneIn(2)) {
            Walk::switchAnimationOn();
        }
        // Leaves at least one command for the driver and two for the monkey: of 10 commands, a
        // draw from 0 to 7 gives a start from 1 to 8. The route needs more than two commands, as
        // the unsigned subtraction gives an empty range at two and wraps around below that.
        const std::size_t start = 1 + dice.below(route.size() - 2);
        for (const playtest::Command& command : std::span(route).first(start)) {
            walk.driver.run(command);
        }
        Monkey monkey(walk.game, dice, std::span(route).subspan(start));
        for (std::size_t acts = 20 + dice.below(250); acts > 0; --acts) {
            monkey.act();
        }
        expectToResumeAsLeft(walk);
    }
}

class MonkeyInMenus : public testing::TestWithParam<const char*> {};

INSTANTIATE_TEST_SUITE_P(All, MonkeyInMenus, testing::ValuesIn(STORES), [](const auto& info) { return info.param; });

TEST_P(MonkeyInMenus, LeavesAGameThatGoesOn) {
    constexpr const char* STARTS[] = {
        "restart &",
        "given finished 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17; tap CoverScreen.playButton",
        "level 18; key end",
        "level 3; key end &",
    };
    runtime::setLogEcho(false);
    for (const unsigned seed : support::seeds(4)) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        support::Dice dice(seed);
        // Declared before the walk, so it is destroyed after the game that was given its
        // extensions.
        support::ScriptedExtensions extensions;
        Walk walk({.settings = {.store = GetParam(),
                                .isDebugger = true,
                                .googlePlay = {"banner", "interstitial", "app", "zone", "https://store.test"},
                                .appStore = {"banner", "interstitial", "app", "zone", "https://store.test"},
                                .youtubeIds = {"one", "two"}},
                   .extensions = extensions.extensions(),
                   .language = dice.pick(LANGUAGES)});
        walk.driver.play(STARTS[seed % std::size(STARTS)]);
        Monkey monkey(walk.game, dice);
        for (int acts = 0; acts < 300; ++acts) {
            monkey.act();
        }
        // The monkey may have left the window at another size, so a fixed one comes first. From
        // there, back and the play button must still lead to the level select.
        walk.driver.play("size 1280x720; key back; tap CoverScreen.playButton; expect screen LevelSelectScreen");
    }
}

} // namespace
