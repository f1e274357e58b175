#pragma once

#include "runtime/events/Lifetime.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace runtime {

/// An event that others listen to. Listeners run in the order in which they came; one that is added during `emit`
/// waits for the next. A listener may destroy the signal's owner: the remaining listeners still run.
template <typename... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    /// Listens for as long as the signal exists: for listeners that use only what outlives it.
    void connect(Listener listener) { add({std::move(listener), std::nullopt}); }
    /// Listens until `owner` ends.
    void connect(const Lifetime& owner, Listener listener) { add({std::move(listener), owner.watch()}); }

    void emit(Args... args) const {
        const auto snapshot = _slots;
        for (const auto& slot : snapshot) {
            if (!slot->hasEnded()) {
                slot->listener(args...);
            }
        }
    }

private:
    struct Slot {
        Listener listener;
        std::optional<Lifetime::Watch> owner;

        bool hasEnded() const { return owner && owner->expired(); }
    };

    void add(Slot slot) {
        std::erase_if(_slots, [](const auto& old) { return old->hasEnded(); });
        _slots.push_back(std::make_shared<const Slot>(std::move(slot)));
    }

    std::vector<std::shared_ptr<const Slot>> _slots;
};

} // namespace runtime
