#pragma once

#include "varnholt/util/RefList.h"

namespace varnholt {

/// Anything that actions switch on and off: objects, hint markers and script flags.
class IFlippable {
public:
    virtual ~IFlippable() = default;

    virtual bool enabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
};

using Flippables = RefList<IFlippable>;

} // namespace varnholt
