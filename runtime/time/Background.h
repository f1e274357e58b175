#pragma once

#include "runtime/events/Lifetime.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace runtime {

/// Runs slow work on other threads and reports back on the main one.
class Background {
public:
    Background();
    /// Waits for the work that is under way and drops the rest.
    ~Background();

    /// Work ahead of need waits until no other is queued.
    enum class Priority { Soon, AheadOfNeed };
    /// Heavy work holds much memory while it runs, as decoding a picture does, and keeps several cores busy: only
    /// MOST_HEAVY such jobs run at once, since more would hold more memory at once and be done no sooner. Other work
    /// passes heavy work that waits for its turn.
    enum class Weight { Light, Heavy };
    static constexpr std::size_t MOST_HEAVY = 3;

    /// `work` must not throw, and touches only what it owns. `done` receives its result on a later turn of the loop,
    /// unless `owner` has ended by then.
    template <typename Work, typename Done>
    void run(const Lifetime& owner, Work work, Done done, Priority priority = Priority::Soon,
             Weight weight = Weight::Light) {
        auto result = std::make_shared<std::optional<std::invoke_result_t<Work>>>();
        submit(
            owner, [result, work = std::move(work)]() mutable { result->emplace(work()); },
            [result, done = std::move(done)]() mutable { done(std::move(**result)); }, priority, weight);
    }

    /// Turns true when the runtime shuts down; long work should then give up. Safe on any thread.
    bool isStopping() const;

    /// `wake` is called on a worker's thread whenever a job has finished, so that a sleeping loop can take its turn.
    void setWake(std::function<void()> wake);
    /// Whether a job has yet to report back.
    bool isBusy() const;

private:
    friend class Runtime;
    struct State;

    void submit(const Lifetime& owner, std::function<void()> work, std::function<void()> done, Priority priority,
                Weight weight);
    void deliver();
    /// Blocks until a job has finished; false when none does in time.
    bool awaitResult(std::chrono::seconds patience);
    void stop();

    std::unique_ptr<State> _state;
};

/// Work that a worker may take up, unless the thread that needs it done gets there first and does it itself: that
/// thread never waits for a worker to come free, only for one that has begun.
class SharedWork {
public:
    /// Queues `work`, which must not throw and touches only what it owns, for `background` on behalf of `owner`.
    SharedWork(Background& background, const Lifetime& owner, std::function<void()> work);

    /// Returns once the work is done, having done it on this thread if no worker had begun it.
    void finish();

private:
    struct State;
    std::shared_ptr<State> _state;
};

} // namespace runtime
