/*
 * Drives the static Save functions and checks what survives a Save::load(), which puts the stored
 * state in place of the one in memory. A load straight after a setter shows that the setter stored
 * its value by itself; level progress needs Save::update() in between. Damaged records come from
 * reloadWith(), which edits the stored JSON through a second store, and where() turns a yes-or-no
 * query into the list of numbers that it accepts.
 */
#include "varnholt/save/Save.h"

#include "runtime/storage/Store.h"
#include "tests/support/TestRuntime.h"
#include "varnholt/save/Levels.h"

using namespace varnholt;
using nlohmann::json;
using Numbers = std::vector<int>;

namespace {

// Scans from -1 to 667, one past 0 and 666 on either side, so a query that accepts too much shows
// up as an extra number. The result is ascending, so its back() is the highest number accepted.
Numbers where(bool (*query)(int)) {
    Numbers numbers;
    for (int number = -1; number <= 667; ++number) {
        if (query(number)) {
            numbers.push_back(number);
        }
    }
    return numbers;
}

/// Loads the present record as it would be after the change to its file.
void reloadWith(const std::function<void(json&)>& change) {
    // Makes sure that there is a record to find, since loading alone writes none.
    Save::update();
    runtime::Store store("Vexholm");
    json record = *store.find("save");
    change(record);
    store.set("save", record);
    store.flush();
    Save::load();
}

class SaveTest : public support::TestRuntime {
protected:
    SaveTest() { Save::load(); }
    // The room query is static and one test replaces it, so it would otherwise carry over into the
    // tests that follow.
    ~SaveTest() override { Levels::doesRoomExist = {}; }
};

TEST_F(SaveTest, ANewInstallationHasTheDefaultsAndWritesNothing) {
    EXPECT_TRUE(Save::isMusicEnabled() && Save::areSoundsEnabled());
    EXPECT_FALSE(Save::isAnimationEnabled() || Save::isNoAdsEnabled() || Save::ratingShown() ||
                 Save::getSecretRoomOpened());
    EXPECT_EQ(where(Save::isLevelUnlocked).size(), 18);
    EXPECT_EQ(where(Save::isLevelAvailable), Numbers{1});
    EXPECT_EQ(where(Save::isLevelFinished), Numbers{});
    EXPECT_EQ(Save::diamondsMissing(), 18);
    EXPECT_TRUE(std::filesystem::is_empty(runtime::device().storageDirectory));
}

TEST_F(SaveTest, EverySettingIsWrittenAtOnce) {
    const std::pair<void (*)(bool), bool (*)()> settings[] = {
        {Save::setMusicOn, Save::isMusicEnabled},
        {Save::setSoundsOn, Save::areSoundsEnabled},
        {Save::setAnimationOn, Save::isAnimationEnabled},
        {Save::enableNoAds, Save::isNoAdsEnabled},
        {Save::setSecretRoomOpened, Save::getSecretRoomOpened},
        {[](bool) { Save::markRatingAsShown(); }, Save::ratingShown},
    };
    int adsChanges = 0;
    const runtime::Lifetime listening;
    Save::onAdsDisplayChanged.connect(listening, [&] { ++adsChanges; });

    for (const auto& [set, get] : settings) {
        // Flipping the present value means that a setting which falls back to its default on
        // loading cannot pass.
        const bool changed = !get();
        set(changed);
        Save::load();
        EXPECT_EQ(get(), changed);
    }
    Save::remove();
    // One signal for the whole test: the reloads and the removal must not add to that of the
    // changed setting.
    EXPECT_EQ(adsChanges, 1);
}

TEST_F(SaveTest, ProgressWaitsForUpdateAndIgnoresLevelsOfNoGroup) {
    Save::makeLevelFinished(2);
    // Drops level 2 again, as no update came before it; hence 2 is missing from the finished
    // levels below.
    Save::load();
    // 15 ends the core levels, 16 and 18 are the ends of the expansion; 0, 19 and 666 belong to
    // neither group and must leave no trace.
    for (const int level : {0, 15, 16, 18, 19, 666}) {
        Save::makeLevelAvailable(level);
        Save::makeLevelFinished(level);
    }
    Save::update();
    Save::load();

    EXPECT_EQ(where(Save::isLevelAvailable), (Numbers{1, 15, 16, 18}));
    EXPECT_EQ(where(Save::isLevelFinished), (Numbers{15, 16, 18}));
    EXPECT_TRUE(Save::isLastLevelFinished());
}

TEST_F(SaveTest, ThePageIsThatOfTheFirstUnfinishedLevel) {
    // Rooms, levels finished from 1 upwards, expected page. A page holds three levels: with 10
    // finished, level 11 is the first open one and (11 - 1) / 3 + 1 gives page 4. With none left
    // open it is the last page, 6 for 18 rooms and 5 for 15.
    const std::array<int, 3> cases[] = {{18, 0, 1}, {18, 2, 1}, {18, 3, 2}, {18, 10, 4}, {18, 18, 6}, {15, 15, 5}};
    for (const auto& [rooms, finished, page] : cases) {
        // The query outlives this round of the loop, so it holds its own copy of the number.
        Levels::doesRoomExist = [last = rooms](int level) { return level <= last; };
        Save::remove();
        // A finished level beyond the gap must not count: after levels 1 to 10 the page is still
        // that of 11, not of 13.
        Save::makeLevelFinished(12);
        for (int level = 1; level <= finished; ++level) {
            Save::makeLevelFinished(level);
        }
        EXPECT_EQ(Save::lastPlayedLevelPage(), page) << finished << " of " << rooms;
        EXPECT_EQ(where(Save::isLevelUnlocked).back(), rooms);
    }
}

TEST_F(SaveTest, ScarabsAreCountedOnceAndCanBeGiven) {
    // Valid ids run from 0 to 17; -1 and 18 lie just outside, and the second 17 must not raise the
    // count.
    for (const int id : {-1, 0, 17, 17, 18}) {
        Save::addDiamondDiscovery(id);
    }
    Save::load();
    EXPECT_EQ(where(Save::wasDiamondFound), (Numbers{0, 17}));
    EXPECT_EQ(Save::diamondsCollected(), 2);

    Save::enableAllDiamonds();
    Save::load();
    EXPECT_EQ(Save::diamondsMissing(), 0);
}

TEST_F(SaveTest, EachRoomHasItsOwnReplayWhichOutlastsAReset) {
    // The 0 and the 255 would not survive being handled as text.
    const runtime::Bytes first{1, 2, 0}, secret{1, 2, 9, 255};
    Save::storeRoomReplay(1, first);
    Save::storeRoomReplay(666, secret);
    Save::remove();
    EXPECT_EQ(runtime::Store("Vexholm_Room_1").bytes("saveData"), first);
    EXPECT_EQ(runtime::Store("Vexholm_RoomSpecial_1").bytes("saveData"), secret);

    Save::eraseRoomReplay(666);
    EXPECT_EQ(Save::getRoomReplayData(666), std::nullopt);
    EXPECT_EQ(Save::getRoomReplayData(1), first);
}

TEST_F(SaveTest, AFaultyValueCostsNoneOfTheOthers) {
    Save::makeLevelFinished(1);
    Save::addDiamondDiscovery(3);
    reloadWith([](json& record) {
        record.erase("musicOn");
        record["soundsOn"] = "loud";
        record.erase("expansionLevels");
    });

    EXPECT_TRUE(log.contains("Loading save file failed!"));
    // The two faults end differently: a missing musicOn reads as off, while a soundsOn of the
    // wrong type leaves the sounds on.
    EXPECT_FALSE(Save::isMusicEnabled());
    EXPECT_TRUE(Save::isLevelFinished(1));
    EXPECT_TRUE(Save::isLevelUnlocked(18));
    EXPECT_TRUE(Save::areSoundsEnabled());
    EXPECT_TRUE(Save::wasDiamondFound(3));
}

TEST_F(SaveTest, WrongSizesNeverReachOutOfRangeNorTakeLevelsAway) {
    // Place of the damage, value put there, and the levels still finished when level 2 was
    // finished before. In a list of finished levels index 0 is the first level of the group, so a
    // lone true means level 1, and of 99 entries the expansion uses three, 16 to 18.
    const std::tuple<const char*, json, Numbers> cases[] = {
        {"/coreLevels/count", 2000000000, {2}},
        {"/coreLevels/count", -5, {}},
        {"/coreLevels/count", "many", {}},
        {"/coreLevels/shift", 1e300, {}},
        {"/coreLevels/shift", -2147483648LL, {}},
        {"/coreLevels/finished", json::array({true}), {1}},
        {"/coreLevels/finished", 3, {}},
        {"/expansionLevels/finished", std::vector(99, true), {2, 16, 17, 18}},
        {"/diamonds/collected", std::vector(99, true), {2}},
        {"/diamonds/collected", json::array(), {2}},
        {"", "no record", {}},
    };
    for (const auto& damage : cases) {
        const auto& [path, value, finished] = damage;
        SCOPED_TRACE(path + (" = " + value.dump()));
        Save::remove();
        Save::makeLevelFinished(2);
        // Goes through damage because not every compiler lets a lambda capture structured
        // bindings.
        reloadWith([&](json& record) { record[json::json_pointer(std::get<0>(damage))] = std::get<1>(damage); });

        EXPECT_EQ(where(Save::isLevelFinished), finished);
        EXPECT_EQ(where(Save::isLevelUnlocked).size(), 18);
        EXPECT_TRUE(Save::isLevelAvailable(1));
    }
}

} // namespace
