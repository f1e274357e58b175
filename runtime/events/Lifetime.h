#pragma once

#include <memory>

namespace runtime {

/// What listeners, timers and background jobs are tied to: they end, silently, when their Lifetime is destroyed or
/// renewed. Hold one as a member, or pass a display object, which is one.
class Lifetime {
public:
    /// Tells, from any later time, whether the Lifetime that gave it out still lasts.
    using Watch = std::weak_ptr<const void>;

    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    Watch watch() const { return _token; }
    /// Ends everything tied to this so far.
    void renew() { _token = std::make_shared<char>(); }

private:
    std::shared_ptr<const void> _token = std::make_shared<char>();
};

} // namespace runtime
