#pragma once

namespace runtime {

/// A phone's full screen without the system's bars.
class ImmersiveMode {
public:
    virtual ~ImmersiveMode() = default;

    virtual bool isSupported() const = 0;
    virtual void enter() = 0;
};

} // namespace runtime
