#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace exporter {

/// Runs every task, `jobs` at a time, and gives the messages of those that threw, a line each.
inline std::string runInParallel(const std::vector<std::function<void()>>& tasks, unsigned jobs) {
    std::atomic<std::size_t> next = 0;
    std::mutex mutex;
    std::string errors;
    const auto work = [&] {
        for (auto at = next++; at < tasks.size(); at = next++) {
            try {
                tasks[at]();
            } catch (const std::exception& error) {
                const std::scoped_lock lock(mutex);
                errors += (errors.empty() ? "" : "\n") + std::string(error.what());
            }
        }
    };
    {
        std::vector<std::jthread> workers;
        for (unsigned worker = 1; worker < jobs; ++worker) {
            workers.emplace_back(work);
        }
        work();
    }
    return errors;
}

} // namespace exporter
