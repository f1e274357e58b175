// The tests that every *.route file in this folder becomes. See docs/playtest.md.

#include "runtime/Log.h"
#include "tests/routes/Walk.h"
#include "tools/playtest/Objects.h"
#include "tools/playtest/RoomReport.h"
#include "tools/playtest/Routes.h"
#include "varnholt/escapes/Game.h"
#include "varnholt/game/GameSkin.h"
#include "varnholt/save/Diamonds.h"
#include "varnholt/save/Save.h"
#include "varnholt/util/Transition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

using namespace varnholt;
using playtest::Command;
using playtest::liveRoom;
using playtest::reportRecord;
using playtest::reportState;

namespace {

using Record = std::vector<std::uint8_t>;
using Scarabs = std::set<int>;

Scarabs savedScarabs() {
    Scarabs found;
    for (int id = 0; id < Diamonds::COUNT; ++id) {
        if (Save::wasDiamondFound(id)) {
            found.insert(id);
        }
    }
    return found;
}

class Route : public testing::TestWithParam<std::string> {
protected:
    /// A second copy of the live room, which borrows its pictures, resumed as the game does it.
    static std::shared_ptr<Room> resume(Walk& walk, const Record& record, const Scarabs& found = {}) {
        const Room& live = liveRoom();
        auto room = Game::roomClasses().create("varnholt.game::" + GetParam(), live.scenes().at(0)->packageBacking(),
                                               live.roomSeed());
        room->setSkin(std::make_shared<GameSkin>());
        for (const int id : found) {
            room->markDiamondAsFound(id);
        }
        // The copy is on the stage only for the replay and what settles after it, and leaves
        // before the next command is played. The returned pointer keeps it alive for the
        // comparison.
        runtime::stage().addChild(room);
        room->loadFromReplay(record);
        walk.game.runtime().settle();
        room->removeFromParent();
        return room;
    }

    std::vector<Command> commands = playtest::readRoute(GetParam());
};

INSTANTIATE_TEST_SUITE_P(All, Route, testing::ValuesIn(playtest::findRoutes()),
                         [](const auto& info) { return info.param; });

TEST_P(Route, ResumesAfterEveryStep) {
    Walk walk;
    // Weak, so the test does not keep the room alive. Once it is gone, lock() gives null, which is
    // not the live room, and the step is skipped.
    std::weak_ptr<runtime::DisplayObject> room;
    // The record compared last. A step that leaves it unchanged is skipped, and while it is empty
    // no settled step has been compared yet.
    Record checked;
    for (const Command& command : commands) {
        walk.driver.run(command);
        if (!command.settles) {
            continue;
        }
        if (checked.empty()) {
            room = liveRoom().weak_from_this();
        }
        const Room& live = liveRoom();
        // Past the exit, the live room is the next one or lies under the final popup.
        if (room.lock().get() != &live || walk.driver.isTappedRoomFinished() || live.replay() == checked) {
            continue;
        }
        checked = live.replay();

        SCOPED_TRACE(command.place);
        const auto resumed = resume(walk, checked);
        ASSERT_EQ(reportRecord(*resumed), reportRecord(live));
        ASSERT_EQ(reportState(*resumed), reportState(live));
        // The game takes a saved scarab away before it replays, so the tap on that drops out of the record.
        if (const Scarabs found = savedScarabs(); !found.empty()) {
            ASSERT_EQ(reportState(*resume(walk, checked, found)), reportState(live)) << "with the scarabs found so far";
        }
    }
}

// The first game learns which taps raise the scarab count. The second starts with the scarabs
// saved and leaves those taps out, unless their object is still on.
TEST_P(Route, PlaysWithItsScarabsAlreadyFound) {
    std::set<std::string> pickups;
    {
        Walk first;
        for (const Command& command : commands) {
            const int before = Save::diamondsCollected();
            first.driver.run(command);
            if (Save::diamondsCollected() > before && command.words.front() == "tap") {
                // If a tap takes the count from 2 to 3, its last word, the object tapped, is a
                // pickup.
                pickups.insert(command.words.back());
            }
        }
    }

    Walk second;
    // Comes after the second game is built and before its first command, so the room opens with
    // the scarabs already saved.
    Save::enableAllDiamonds();
    for (const Command& command : commands) {
        const std::string& subject = command.words.back();
        // The lookup runs only for pickups, since the last word of another command need not name
        // an object.
        if (!pickups.contains(subject) || playtest::isOn(playtest::findObject(second.game.menu(), subject))) {
            second.driver.run(command);
        }
    }
}

TEST_P(Route, PlaysOnScreensOfOtherShapes) {
    if (std::ranges::any_of(commands, [](const Command& command) { return command.words.front() == "at"; })) {
        GTEST_SKIP() << "The route taps fixed places of the window";
    }
    // At 3:2 the controls are largest beside the scene. The Amazon build has no ad band.
    for (const auto& [store, size] :
         {std::pair{"GooglePlay", "960x640"}, {"Amazon", "1024x768"}, {"Amazon", "2520x1080"}}) {
        SCOPED_TRACE(testing::Message() << store << " " << size);
        Walk walk({.settings = {.store = store}, .size = playtest::parseSize(size)});
        for (const Command& command : commands) {
            // Caught here, an exception is reported with the store and size. If it left the test,
            // the trace would be unwound first.
            ASSERT_NO_THROW(walk.driver.run(command));
        }
    }
}

TEST_P(Route, PlaysWithAnimationOn) {
    Walk walk;
    walk.switchAnimationOn();
    for (const Command& command : commands) {
        walk.driver.run(command);
    }
}

TEST_P(Route, SurvivesAReplayOfRandomBytes) {
    constexpr int ROUNDS = 24;
    constexpr int TAPS = 400;
    runtime::setLogEcho(false);
    Walk walk;
    walk.driver.run(commands.front());
    // The record as the first command leaves it. Each random record is built on a copy of it.
    const Record header = liveRoom().replay();

    for (int seed = 0; seed < ROUNDS; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::mt19937 random(seed);
        Record record = header;
        // A replay ends at the first object that does not exist, so the bytes name real ones until the last few.
        for (int tap = 0; tap < TAPS; ++tap) {
            // With 5 scenes the code runs from 0 to 6: 0 and 1 stand alone, while 2 to 6 name
            // scenes 0 to 4 and are followed by an object's index.
            const auto code = static_cast<std::uint8_t>(random() % (liveRoom().scenes().size() + 2));
            record.push_back(code);
            if (code >= 2) {
                // An index above 255 is cut to its low byte, 300 to 44, which is still below the
                // number of objects. The remainder needs a scene with at least one object.
                record.push_back(random() % liveRoom().scenes()[code - 2]->allObjects().size());
            }
        }
        // Up to 7 raw bytes, the low byte of each draw, which need not name anything real.
        std::generate_n(std::back_inserter(record), random() % 8, std::ref(random));

        std::shared_ptr<Room> room;
        ASSERT_NO_THROW(room = resume(walk, record));
        // A replay that stops at a bad byte must still leave transitions and sounds on.
        // Transition::enabled belongs to no single room, so a leftover value would outlast this
        // one.
        EXPECT_TRUE(Transition::enabled);
        EXPECT_FALSE(room->soundsDisabled());
    }
}

} // namespace
