#include "runtime/time/Background.h"

#include <atomic>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

namespace runtime {

namespace {

/// Generous, because a worker may do nothing but wait for the network while pictures queue up behind it.
constexpr std::size_t MAX_WORKERS = 12;
/// Work ahead of need holds memory that may never be used, such as decoded pictures: one job at a time.
constexpr std::size_t MAX_AHEAD_OF_NEED = 1;

struct Job {
    Lifetime::Watch owner;
    std::function<void()> work;
    std::function<void()> done;
};

} // namespace

struct Background::State {
    std::mutex mutex;
    std::condition_variable jobQueued;
    std::condition_variable jobFinished;
    // Jobs are spliced from list to list, so that what they hold is only ever destroyed on the main thread.
    std::list<Job> queued;
    std::list<Job> queuedAheadOfNeed;
    std::list<Job> finished;
    std::function<void()> wake;
    std::size_t aheadOfNeedRunning = 0;
    std::atomic<bool> stopping = false;

    // Main thread only.
    std::vector<std::thread> workers;
    std::size_t unreported = 0;

    void serve() {
        std::unique_lock lock(mutex);
        while (true) {
            const auto mayTakeAheadOfNeed = [this] {
                return !queuedAheadOfNeed.empty() && aheadOfNeedRunning < MAX_AHEAD_OF_NEED;
            };
            jobQueued.wait(lock, [&] { return stopping || !queued.empty() || mayTakeAheadOfNeed(); });
            if (stopping) {
                return;
            }
            const bool isAheadOfNeed = queued.empty();
            std::list<Job> taken;
            taken.splice(taken.end(), isAheadOfNeed ? queuedAheadOfNeed : queued,
                         (isAheadOfNeed ? queuedAheadOfNeed : queued).begin());
            aheadOfNeedRunning += isAheadOfNeed ? 1 : 0;
            lock.unlock();
            if (!taken.front().owner.expired()) {
                taken.front().work();
            }
            lock.lock();
            if (isAheadOfNeed) {
                --aheadOfNeedRunning;
                jobQueued.notify_one();
            }
            finished.splice(finished.end(), taken);
            jobFinished.notify_one();
            if (wake) {
                wake();
            }
        }
    }
};

Background::Background() : _state(std::make_unique<State>()) {}

Background::~Background() {
    stop();
}

bool Background::isStopping() const {
    return _state->stopping;
}

void Background::setWake(std::function<void()> wake) {
    const std::lock_guard lock(_state->mutex);
    _state->wake = std::move(wake);
}

void Background::submit(const Lifetime& owner, std::function<void()> work, std::function<void()> done,
                        Priority priority) {
    const std::lock_guard lock(_state->mutex);
    if (_state->stopping) {
        return;
    }
    (priority == Priority::Soon ? _state->queued : _state->queuedAheadOfNeed)
        .push_back({owner.watch(), std::move(work), std::move(done)});
    if (++_state->unreported > _state->workers.size() && _state->workers.size() < MAX_WORKERS) {
        _state->workers.emplace_back(&State::serve, _state.get());
    }
    _state->jobQueued.notify_one();
}

void Background::deliver() {
    std::list<Job> finished;
    {
        const std::lock_guard lock(_state->mutex);
        finished.swap(_state->finished);
    }
    _state->unreported -= finished.size();
    for (const Job& job : finished) {
        if (!job.owner.expired()) {
            job.done();
        }
    }
}

bool Background::isBusy() const {
    return _state->unreported > 0;
}

bool Background::awaitResult(std::chrono::seconds patience) {
    std::unique_lock lock(_state->mutex);
    return _state->jobFinished.wait_for(lock, patience, [this] { return !_state->finished.empty(); });
}

void Background::stop() {
    {
        const std::lock_guard lock(_state->mutex);
        _state->stopping = true;
    }
    _state->jobQueued.notify_all();
    for (std::thread& worker : _state->workers) {
        worker.join();
    }
    _state->workers.clear();
    _state->queued.clear();
    _state->queuedAheadOfNeed.clear();
    _state->finished.clear();
}

} // namespace runtime
