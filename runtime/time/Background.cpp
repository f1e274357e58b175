#include "runtime/time/Background.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>
#include <utility>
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
    bool isHeavy = false;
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
    std::size_t heavyRunning = 0;
    std::atomic<bool> stopping = false;

    // Main thread only.
    std::vector<std::thread> workers;
    std::size_t unreported = 0;

    /// The first of `jobs` that may start now, or their end.
    std::list<Job>::iterator nextOf(std::list<Job>& jobs) {
        return std::ranges::find_if(jobs, [this](const Job& job) { return !job.isHeavy || heavyRunning < MOST_HEAVY; });
    }

    /// The queue of the job to take next, with its place there; null when none may start.
    std::pair<std::list<Job>*, std::list<Job>::iterator> next() {
        if (const auto job = nextOf(queued); job != queued.end()) {
            return {&queued, job};
        }
        if (queued.empty() && aheadOfNeedRunning < MAX_AHEAD_OF_NEED) {
            if (const auto job = nextOf(queuedAheadOfNeed); job != queuedAheadOfNeed.end()) {
                return {&queuedAheadOfNeed, job};
            }
        }
        return {nullptr, {}};
    }

    void serve() {
        std::unique_lock lock(mutex);
        while (true) {
            // The job to take is found once, as the wait ends.
            std::pair<std::list<Job>*, std::list<Job>::iterator> found;
            jobQueued.wait(lock, [&] { return stopping || (found = next()).first; });
            if (stopping) {
                return;
            }
            const auto [queue, job] = found;
            const bool isAheadOfNeed = queue == &queuedAheadOfNeed;
            std::list<Job> taken;
            taken.splice(taken.end(), *queue, job);
            const bool isHeavy = taken.front().isHeavy;
            aheadOfNeedRunning += isAheadOfNeed ? 1 : 0;
            heavyRunning += isHeavy ? 1 : 0;
            lock.unlock();
            if (!taken.front().owner.expired()) {
                taken.front().work();
            }
            lock.lock();
            aheadOfNeedRunning -= isAheadOfNeed ? 1 : 0;
            heavyRunning -= isHeavy ? 1 : 0;
            // What waited for this one's turn may start now.
            if (isAheadOfNeed || isHeavy) {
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
                        Priority priority, Weight weight) {
    const std::lock_guard lock(_state->mutex);
    if (_state->stopping) {
        return;
    }
    (priority == Priority::Soon ? _state->queued : _state->queuedAheadOfNeed)
        .push_back({owner.watch(), std::move(work), std::move(done), weight == Weight::Heavy});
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

struct SharedWork::State {
    std::mutex mutex;
    std::condition_variable finished;
    std::function<void()> work;
    bool isTaken = false;
    bool isDone = false;

    /// Does the work, unless another thread has taken it.
    void take() {
        {
            const std::lock_guard lock(mutex);
            if (std::exchange(isTaken, true)) {
                return;
            }
        }
        // What it holds goes with the state, on the main thread, as with any job.
        work();
        {
            const std::lock_guard lock(mutex);
            isDone = true;
        }
        finished.notify_all();
    }
};

SharedWork::SharedWork(Background& background, const Lifetime& owner, std::function<void()> work)
    : _state(std::make_shared<State>()) {
    _state->work = std::move(work);
    background.run(
        owner,
        [state = _state] {
            state->take();
            return true;
        },
        [](bool) {});
}

void SharedWork::finish() {
    _state->take();
    std::unique_lock lock(_state->mutex);
    _state->finished.wait(lock, [this] { return _state->isDone; });
}

} // namespace runtime
