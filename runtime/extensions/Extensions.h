#pragma once

#include "runtime/extensions/AdNetworks.h"
#include "runtime/extensions/ImmersiveMode.h"
#include "runtime/extensions/WebView.h"

#include <functional>
#include <memory>

namespace runtime {

/// The stand-ins of a desktop: no ad ever loads, immersive mode is unsupported, and the web view hands its link to the
/// system browser.
namespace desktop {

std::unique_ptr<BannerAd> createBanner(const std::string& unitId);
std::unique_ptr<InterstitialAd> createInterstitial(const std::string& unitId);
std::unique_ptr<VideoAds> createVideoAds();
std::unique_ptr<ImmersiveMode> createImmersiveMode();
std::unique_ptr<WebView> createWebView();

} // namespace desktop

/// Makes the facilities that only some devices have. No factory answers null.
struct Extensions {
    std::function<std::unique_ptr<BannerAd>(const std::string& unitId)> createBanner = desktop::createBanner;
    std::function<std::unique_ptr<InterstitialAd>(const std::string& unitId)> createInterstitial =
        desktop::createInterstitial;
    std::function<std::unique_ptr<VideoAds>()> createVideoAds = desktop::createVideoAds;
    std::function<std::unique_ptr<ImmersiveMode>()> createImmersiveMode = desktop::createImmersiveMode;
    std::function<std::unique_ptr<WebView>()> createWebView = desktop::createWebView;
};

} // namespace runtime
