#pragma once

// Writing a file waits for the disk, which takes a millisecond on a good day and far longer on a busy one. What the
// game saves on every tap is handed to a thread of its own instead, so that the tap shows at once.

#include <condition_variable>
#include <filesystem>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace runtime {

/// Writes whole files behind the main loop, one at a time and in the order asked for, each all or nothing as
/// writeTextFile does. Whatever is asked for is written even if the game ends first: the writer waits for it as it
/// goes. Safe on any thread.
class Writer {
public:
    Writer() = default;
    ~Writer();
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    /// Writes `text` to `path` after what was asked for before. A text for the same path that still waits is
    /// replaced, since only the last one would last.
    void write(std::filesystem::path path, std::string text);
    /// What `path` is still to be given, if anything: what a read of it must see.
    std::optional<std::string> pending(const std::filesystem::path& path) const;
    /// Blocks until nothing is left to write to `path`.
    void waitFor(const std::filesystem::path& path);
    /// Blocks until everything asked for so far is written.
    void settle();
    /// What has failed since the last call, to be logged on the main thread.
    std::vector<std::string> takeFailures();

private:
    struct File {
        std::filesystem::path path;
        std::string text;
    };

    void work(const std::stop_token& stop);
    bool holds(const std::filesystem::path& path) const;

    mutable std::mutex _mutex;
    std::condition_variable_any _changed;
    /// Those that wait, first the one being written, if there is one.
    std::list<File> _files;
    bool _isWriting = false;
    std::vector<std::string> _failures;
    /// Started by the first write, and stopped before the rest, once all is written.
    std::jthread _thread;
};

} // namespace runtime
