#pragma once

#include <functional>

namespace varnholt {

/// The ad service. Callers check the saved no-ads flag themselves. This plain form only writes to the log.
class Ads {
public:
    virtual ~Ads() = default;

    /// Requests a banner, which appears at the bottom of the stage once it has loaded.
    virtual void showBanner();
    virtual void hideBanner();
    /// A video or else an interstitial, if one is ready.
    virtual void showInterstitial();
    /// Calls `onComplete` exactly once: when the interstitial closes, or at once when none is shown.
    virtual void showMoPubInterstitial(const std::function<void()>& onComplete);
    /// Places the banner for the stage's present size.
    virtual void syncLayout();
};

} // namespace varnholt
