#pragma once

#include "runtime/extensions/Extensions.h"
#include "varnholt/util/Ads.h"

#include <vector>

namespace varnholt {

/// The ads of the Android stores: banners and interstitials from one network, videos from another. A kind of ad whose
/// identifier is empty is never requested.
class AdsGooglePlay final : public Ads {
public:
    /// Reads Publisher's identifiers, so Platform and Publisher must have been initialised.
    explicit AdsGooglePlay(runtime::Extensions extensions);

    void showBanner() override;
    void hideBanner() override;
    void showInterstitial() override;
    void showMoPubInterstitial(const std::function<void()>& onComplete) override;
    void syncLayout() override;

private:
    void startVideoAds();
    void startInterstitials();
    void showInterstitialIfReady(const std::function<void()>& onComplete);
    void onInterstitialClosed();

    runtime::Extensions _extensions;
    // Each is null while there is no such ad.
    std::unique_ptr<runtime::VideoAds> _videoAds;
    std::unique_ptr<runtime::InterstitialAd> _interstitial;
    std::unique_ptr<runtime::BannerAd> _banner;
    runtime::Lifetime _bannerLoading;
    /// Not empty while an interstitial is on the screen.
    std::vector<std::function<void()>> _waitingForClose;
};

} // namespace varnholt
