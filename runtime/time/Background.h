#pragma once

#include "runtime/events/Lifetime.h"

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace runtime {

/// Runs slow work on other threads and reports back on the main one.
class Background {
public:
    /// `work` must not throw, and touches only what it owns. `done` receives its result on a later turn of the loop,
    /// unless `owner` has ended by then.
    template <typename Work, typename Done>
    void run(const Lifetime& owner, Work work, Done done) {
        auto result = std::make_shared<std::optional<std::invoke_result_t<Work>>>();
        submit(
            owner, [result, work = std::move(work)]() mutable { result->emplace(work()); },
            [result, done = std::move(done)]() mutable { done(std::move(**result)); });
    }

    /// Turns true when the runtime shuts down; long work should then give up. Safe on any thread.
    bool isStopping() const;

private:
    void submit(const Lifetime& owner, std::function<void()> work, std::function<void()> done);
};

} // namespace runtime
