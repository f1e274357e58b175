#pragma once

#include "runtime/events/Lifetime.h"

#include <chrono>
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

    /// `work` must not throw, and touches only what it owns. `done` receives its result on a later turn of the loop,
    /// unless `owner` has ended by then.
    template <typename Work, typename Done>
    void run(const Lifetime& owner, Work work, Done done, Priority priority = Priority::Soon) {
        auto result = std::make_shared<std::optional<std::invoke_result_t<Work>>>();
        submit(
            owner, [result, work = std::move(work)]() mutable { result->emplace(work()); },
            [result, done = std::move(done)]() mutable { done(std::move(**result)); }, priority);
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

    void submit(const Lifetime& owner, std::function<void()> work, std::function<void()> done, Priority priority);
    void deliver();
    /// Blocks until a job has finished; false when none does in time.
    bool awaitResult(std::chrono::seconds patience);
    void stop();

    std::unique_ptr<State> _state;
};

} // namespace runtime
