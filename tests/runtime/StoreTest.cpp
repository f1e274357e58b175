#include "runtime/storage/Store.h"

#include "tests/support/TestRuntime.h"

#include <sys/resource.h>

#include <csignal>

using namespace runtime;

namespace {

class StoreTest : public support::TestRuntime {
protected:
    static std::filesystem::path file(const std::string& suffix = "") {
        return device().storageDirectory / ("Game.json" + suffix);
    }

    static void flushValue(const nlohmann::json& value) {
        Store store("Game");
        store.set("key", value);
        store.flush();
    }
};

TEST_F(StoreTest, KeepsWhatWasFlushedUntilItIsCleared) {
    std::filesystem::remove(device().storageDirectory);
    const Bytes bytes{0, 1, 15, 16, 255};
    Store store("Game");
    store.set("list", {1, 2});
    store.setBytes("bytes", bytes);
    store.setBytes("none", {});
    store.flush();
    store.set("late", true);

    Store reopened("Game");
    EXPECT_EQ(*reopened.find("list"), nlohmann::json({1, 2}));
    EXPECT_EQ(reopened.bytes("bytes"), bytes);
    EXPECT_EQ(reopened.bytes("none"), Bytes{});
    EXPECT_FALSE(reopened.find("late"));
    EXPECT_FALSE(Store("Other").find("list"));

    reopened.clear();
    EXPECT_FALSE(Store("Game").find("list"));
}

TEST_F(StoreTest, OtherValuesAreNotBytes) {
    for (const auto& value : nlohmann::json{7, "abc", "0g", "-1", nullptr}) {
        flushValue(value);
        EXPECT_FALSE(Store("Game").bytes("key")) << value;
    }
}

TEST_F(StoreTest, EveryDamagedFileIsSetAside) {
    const std::string whole = R"({"key":[1]})";
    std::vector<std::string> damaged{"[1]", "\xff\xfe", std::string(100000, '[')};
    for (std::size_t length = 0; length < whole.size(); ++length) {
        damaged.push_back(whole.substr(0, length));
    }

    for (const std::string& text : damaged) {
        writeTextFile(file(), text);
        flushValue("fresh");
        EXPECT_EQ(*Store("Game").find("key"), "fresh");
    }

    for (std::size_t index = 0; index < damaged.size(); ++index) {
        EXPECT_EQ(readTextFile(file(".damaged" + (index ? std::to_string(index + 1) : ""))), damaged[index]);
    }
    EXPECT_TRUE(log.contains("set aside"));
}

TEST_F(StoreTest, AFlushThatRunsOutOfSpaceIsLoggedAndLeavesTheOldFile) {
    flushValue("old");

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{4096, usual.rlim_max};
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    flushValue(std::string(10000, 'x'));
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_TRUE(log.contains("Flushing a store failed"));
    EXPECT_EQ(*Store("Game").find("key"), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(device().storageDirectory), {}), 1);
}

} // namespace
