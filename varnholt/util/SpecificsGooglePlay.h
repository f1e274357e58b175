#pragma once

#include "runtime/extensions/Extensions.h"
#include "varnholt/util/Specifics.h"

namespace varnholt {

/// Full screen by Android's immersive mode, where the device has it.
class SpecificsGooglePlay final : public Specifics {
public:
    explicit SpecificsGooglePlay(const runtime::Extensions& extensions);

    void goToFullscreen() override;

private:
    std::unique_ptr<runtime::ImmersiveMode> _immersiveMode;
    runtime::Lifetime _lifetime;
};

} // namespace varnholt
