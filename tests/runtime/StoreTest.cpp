/*
 * Saves values through stores and checks what a newly opened store finds, on good days and bad
 * ones. The failures are real: damaged files, a limit on file size, a folder without write
 * permission, and a process killed in the middle of a flush. The rule throughout is that the old
 * value or the new one survives whole. For writes behind the loop, a pipe blocks the writer for as
 * long as a test needs to look at the state in between.
 */
#include "runtime/storage/Store.h"

#include "tests/support/TestRuntime.h"

#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <limits>
#include <optional>
#include <set>
#include <thread>

using namespace runtime;

namespace {

class StoreTest : public support::TestRuntime {
protected:
    static std::filesystem::path file(const std::string& suffix = "") {
        return device().storageDirectory / ("Game.json" + suffix);
    }

    // The store is gone when this returns, so what a test finds afterwards in a new store has come
    // from the flush.
    static void flushValue(const nlohmann::json& value) {
        Store store("Game");
        store.set("key", value);
        store.flush();
    }
};

TEST_F(StoreTest, KeepsWhatWasFlushedUntilItIsCleared) {
    // The first flush has to create the folder itself.
    std::filesystem::remove(device().storageDirectory);
    const Bytes bytes{0, 1, 15, 16, 255};
    Store store("Game");
    store.set("list", {1, 2});
    store.setBytes("bytes", bytes);
    store.setBytes("none", {});
    store.flush();
    // Set after the flush and never flushed, so the reopened store must not know it.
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
    // Being text isn't enough to be read as bytes, and a number or null must give nothing either,
    // without throwing.
    for (const auto& value : nlohmann::json{7, "abc", "0g", "-1", nullptr}) {
        flushValue(value);
        EXPECT_FALSE(Store("Game").bytes("key")) << value;
    }
}

TEST_F(StoreTest, EveryDamagedFileIsSetAside) {
    const std::string whole = R"({"key":[1]})";
    // Valid JSON that isn't an object, bytes that aren't text, and nesting deep enough to exhaust
    // the stack of a recursive parser. The next one is nested as deeply but closed properly, so it
    // can't be refused for a missing end.
    std::vector<std::string> damaged{"[1]", "\xff\xfe", std::string(100000, '[')};
    damaged.push_back(R"({"deep":)" + std::string(100000, '[') + std::string(100000, ']') + "}");
    // Every proper beginning of a good file, from the empty one on, as a write that was cut short
    // would leave it.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        damaged.push_back(whole.substr(0, length));
    }

    for (const std::string& text : damaged) {
        writeTextFile(file(), text);
        // Opening the store sets the damaged file aside, and the flush then puts a good one in its
        // place.
        flushValue("fresh");
        EXPECT_EQ(*Store("Game").find("key"), "fresh");
    }

    for (std::size_t index = 0; index < damaged.size(); ++index) {
        // The names count up without overwriting: the first is ".damaged", the second ".damaged2".
        EXPECT_EQ(readTextFile(file(".damaged" + (index ? std::to_string(index + 1) : ""))), damaged[index]);
    }
    EXPECT_TRUE(log.contains("set aside"));
}

TEST_F(StoreTest, AFlushThatRunsOutOfSpaceIsLoggedAndLeavesTheOldFile) {
    flushValue("old");

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered; the hard one stays, since without privileges it couldn't be
    // raised again.
    const rlimit tight{4096, usual.rlim_max};
    // Going over the limit raises this signal, which ends the process by default. Ignored, it lets
    // the write fail with an error, as on a full disk.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    flushValue(std::string(10000, 'x'));
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_TRUE(log.contains("Flushing a store failed"));
    EXPECT_EQ(*Store("Game").find("key"), "old");
    // Just the old file is left, so the failed flush has removed its unfinished one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(device().storageDirectory), {}), 1);
}

TEST_F(StoreTest, AFlushToAReadOnlyFolderIsLoggedAndLeavesTheOldFile) {
    using std::filesystem::perms;
    constexpr uid_t NOBODY = 65534;
    flushValue("old");
    // The other user has to be able to get through the parent folder, or the test would fail for
    // the wrong reason.
    std::filesystem::permissions(folder.path(), perms::all);
    std::filesystem::permissions(file(), perms{0444});
    std::filesystem::permissions(device().storageDirectory, perms{0555});

    // No permission stops root.
    const uid_t user = geteuid();
    // Only the effective user changes, so root can return to itself below. For anyone else the
    // call changes nothing.
    ASSERT_EQ(seteuid(user == 0 ? NOBODY : user), 0);
    flushValue("new");
    Store("Game").clear();
    ASSERT_EQ(seteuid(user), 0);
    // Made writable again so that the folder can be cleaned up.
    std::filesystem::permissions(device().storageDirectory, perms::owner_all);

    EXPECT_TRUE(log.contains("Flushing a store failed"));
    EXPECT_TRUE(log.contains("Clearing"));
    EXPECT_EQ(*Store("Game").find("key"), "old");
}

/// Keeps the writer busy with a file that it can't write until the test lets it go: a pipe that nobody reads yet. Once
/// read, it fails, since a pipe can't be synced.
class HeldWriter {
public:
    // The pipe takes the name of the temporary file that the writer is about to open. Opening a
    // pipe for writing blocks until someone opens it for reading.
    HeldWriter() : _pipe(device().storageDirectory / ("Held.json." + std::to_string(getpid()) + ".tmp")) {
        EXPECT_EQ(mkfifo(_pipe.c_str(), 0600), 0);
        Store("Held").flushBehind();
    }
    HeldWriter(const HeldWriter&) = delete;
    HeldWriter& operator=(const HeldWriter&) = delete;
    ~HeldWriter() { release(); }

    void release() {
        // Works once only: with no writer left, opening the pipe a second time would block for
        // good. The destructor relies on this after an explicit release.
        if (std::exchange(_isHeld, false)) {
            std::ifstream(_pipe).ignore(std::numeric_limits<std::streamsize>::max());
        }
    }

private:
    std::filesystem::path _pipe;
    bool _isHeld = true;
};

TEST_F(StoreTest, AFlushBehindIsReadAtOnceWrittenInOrderAndLoggedWhenItFails) {
    flushValue("old");
    HeldWriter held;
    Store store("Game");
    for (const char* value : {"first", "last"}) {
        store.set("key", value);
        store.flushBehind();
    }
    // A new store already sees the last value, while the file still has the old one because the
    // writer is held.
    EXPECT_EQ(*Store("Game").find("key"), "last");
    EXPECT_EQ(readTextFile(file()), R"({"key":"old"})");

    held.release();
    settle();
    EXPECT_EQ(readTextFile(file()), R"({"key":"last"})");
    EXPECT_FALSE(pathExists(device().storageDirectory / "Held.json"));
    EXPECT_TRUE(log.contains("Writing behind the loop failed"));

    // A flush, or a clear, of the same store waits for what is still to be written.
    for (const bool clears : {false, true}) {
        HeldWriter heldAgain;
        store.set("key", "behind");
        store.flushBehind();
        // The release has to come from another thread, since this one is about to wait in flush()
        // or clear().
        std::thread releasing([&heldAgain] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            heldAgain.release();
        });
        Store now("Game");
        now.set("key", "now");
        clears ? now.clear() : now.flush();
        releasing.join();
        settle();
        // If the flush or clear didn't wait, "behind" would be written after it and turn up here.
        EXPECT_EQ(Store("Game").find("key") ? *Store("Game").find("key") : "none", clears ? "none" : "now");
    }
}

TEST_F(StoreTest, WhatIsFlushedBehindIsWrittenBeforeTheGameEnds) {
    std::optional<HeldWriter> held(std::in_place);
    // Completes although the writer is held, because the pending write belongs to another store.
    flushValue("old");
    Store store("Game");
    store.set("key", "behind");
    store.flushBehind();
    std::thread releasing([&held] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        held->release();
    });
    // Ending the runtime has to wait for the writer, which the other thread lets go in the
    // meantime.
    restartRuntime();
    releasing.join();
    EXPECT_EQ(*Store("Game").find("key"), "behind");
}

// Only a system call can change a file, so a kill before and after each of them stands for a kill at any moment.
TEST_F(StoreTest, AKillAtAnyMomentOfAFlushLeavesTheOldValueOrTheNew) {
    const std::string longValue(10000, 'x');
    std::set<std::string> outcomes;
    // Each round lets the child pass one more stop than the last before it is killed. The status
    // starts as stopped so that the first round runs, and the loop ends when a child gets through
    // the whole flush and exits.
    for (int moment = 0, status = W_STOPCODE(SIGSTOP); WIFSTOPPED(status); ++moment) {
        flushValue("old");
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0) {
                // Stops the child so that the parent can take over before the flush begins; at
                // moment 0 it is killed right here.
                raise(SIGSTOP);
                flushValue(longValue);
            }
            // Leaves without the cleanup of the test process, of which the child is only a copy.
            _exit(0);
        }
        waitpid(saver, &status, 0);
        if (!WIFSTOPPED(status)) {
            GTEST_SKIP() << "Processes can't be traced here";
        }
        for (int stop = 0; stop < moment && WIFSTOPPED(status); ++stop) {
            // Runs the child to the next entry to or exit from a system call, so each call gives
            // two stops.
            ptrace(PTRACE_SYSCALL, saver, nullptr, nullptr);
            waitpid(saver, &status, 0);
        }
        if (WIFSTOPPED(status)) {
            kill(saver, SIGKILL);
            // Waits until the child is really gone, so it can't touch the file while it is read.
            waitpid(saver, nullptr, 0);
        }

        const Store left("Game");
        ASSERT_TRUE(left.find("key")) << "killed at moment " << moment;
        outcomes.insert(left.find("key")->get<std::string>());
    }
    // Both values have to turn up, which shows that the kills fell on either side of the switch.
    EXPECT_EQ(outcomes, (std::set<std::string>{"old", longValue}));
}

} // namespace
