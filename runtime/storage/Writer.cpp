/*
 * Queues file texts and writes them on one thread, which the first write starts. The mutex guards
 * the queue, the writing flag and the failures, but is released during the disk work. An entry
 * stays at the front until its write has ended, so lookups and waits still see it. One condition
 * variable serves both the worker and those waiting for it.
 */
#include "runtime/storage/Writer.h"

#include "runtime/storage/Files.h"

#include <algorithm>
#include <utility>

namespace runtime {

Writer::~Writer() {
    if (_thread.joinable()) {
        _thread.request_stop();
        _thread.join();
    }
}

void Writer::write(std::filesystem::path path, std::string text) {
    {
        const std::scoped_lock lock(_mutex);
        // The one being written is left as it is.
        const auto waiting = std::find_if(std::next(_files.begin(), _isWriting ? 1 : 0), _files.end(),
                                          [&path](const File& file) { return file.path == path; });
        if (waiting != _files.end()) {
            // The new text keeps the old one's place in the queue.
            waiting->text = std::move(text);
            return;
        }
        _files.push_back({std::move(path), std::move(text)});
        if (!_thread.joinable()) {
            _thread = std::jthread([this](const std::stop_token& stop) { work(stop); });
        }
    }
    // Waiters of both kinds share this condition, so waking just one might miss the worker.
    _changed.notify_all();
}

std::optional<std::string> Writer::pending(const std::filesystem::path& path) const {
    const std::scoped_lock lock(_mutex);
    // Searched from the back, because a path may be there twice: once being written and once
    // waiting with newer text.
    const auto latest =
        std::find_if(_files.rbegin(), _files.rend(), [&path](const File& file) { return file.path == path; });
    return latest == _files.rend() ? std::nullopt : std::optional(latest->text);
}

// The caller must hold the mutex.
bool Writer::holds(const std::filesystem::path& path) const {
    return std::ranges::any_of(_files, [&path](const File& file) { return file.path == path; });
}

void Writer::waitFor(const std::filesystem::path& path) {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this, &path] { return !holds(path); });
}

void Writer::settle() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _files.empty(); });
}

std::vector<std::string> Writer::takeFailures() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_failures, {});
}

void Writer::work(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    // Stopping waits for what is left.
    while (_changed.wait(lock, stop, [this] { return !_files.empty(); }) || !_files.empty()) {
        _isWriting = true;
        // The reference outlives the unlock: appending to a list moves no entry, and `write` skips
        // the front one while the flag is set.
        const File& file = _files.front();
        lock.unlock();
        std::optional<std::string> failure;
        try {
            writeTextFile(file.path, file.text);
        } catch (const std::system_error& error) {
            failure = error.what();
        }
        lock.lock();
        if (failure) {
            _failures.push_back(std::move(*failure));
        }
        // A failed write is dropped as well, so waiters are released either way and nothing is
        // retried.
        _files.pop_front();
        _isWriting = false;
        _changed.notify_all();
    }
}

} // namespace runtime
