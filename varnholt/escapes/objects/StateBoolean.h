#pragma once

#include "varnholt/export/objects/IFlippable.h"

namespace varnholt {

/// A script's flag: switched like an object, but with no picture and no message.
class StateBoolean : public IFlippable {
public:
    explicit StateBoolean(bool enabled = false) : _enabled(enabled) {}

    bool enabled() const override { return _enabled; }
    void setEnabled(bool enabled) override { _enabled = enabled; }

private:
    bool _enabled;
};

} // namespace varnholt
