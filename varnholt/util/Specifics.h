#pragma once

namespace varnholt {

/// What a store's devices do in a way of their own. This plain form does nothing.
class Specifics {
public:
    virtual ~Specifics() = default;

    virtual void goToFullscreen() {}
};

} // namespace varnholt
