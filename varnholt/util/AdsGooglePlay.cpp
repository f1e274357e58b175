/*
 * Turns the game's ad requests into calls on the extension objects and reacts to their signals.
 * Videos and interstitials are prepared in the constructor, whereas a banner is created on request
 * and placed once it has loaded. Both interstitial requests can end in showInterstitialIfReady,
 * which queues the callback that onInterstitialClosed later runs.
 */
#include "varnholt/util/AdsGooglePlay.h"

#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "varnholt/core/Configuration.h"
#include "varnholt/save/Preferences.h"
#include "varnholt/util/Platform.h"
#include "varnholt/util/Publisher.h"
#include "varnholt/util/Utility.h"

#include <utility>

namespace varnholt {

namespace {

void note(std::string_view text) {
    runtime::log("NOTE(Orvik): {}", text);
}

} // namespace

AdsGooglePlay::AdsGooglePlay(runtime::Extensions extensions) : _extensions(std::move(extensions)) {
    startVideoAds();
    startInterstitials();
}

void AdsGooglePlay::startVideoAds() {
    auto videoAds = _extensions.createVideoAds();
    if (!videoAds->isSupported()) {
        note("The video ad service is not supported.");
        return;
    }
    if (Publisher::adColonyAppId().empty() || Publisher::adColonyZoneId().empty()) {
        return;
    }
    // Set only past both checks, so a null pointer is what sends showInterstitial on to an
    // interstitial instead.
    _videoAds = std::move(videoAds);
    _videoAds->adStarted.connect([] {
        runtime::sounds().setMasterVolume(Configuration::musicGroup, 0);
        note("A video ad has started.");
    });
    _videoAds->adFinished.connect([] {
        Preferences::applyMusic();
        note("A video ad has ended.");
    });
    _videoAds->configure("1.0", Publisher::adColonyAppId(), Publisher::adColonyZoneId());
}

void AdsGooglePlay::startInterstitials() {
    if (Publisher::mopubInterstitialId().empty()) {
        return;
    }
    _interstitial = _extensions.createInterstitial(Publisher::mopubInterstitialId());
    _interstitial->loaded.connect([] { note("An interstitial has loaded."); });
    _interstitial->loadFailed.connect([] { note("An interstitial has failed to load."); });
    _interstitial->expired.connect([] { note("The interstitial has expired."); });
    _interstitial->closed.connect([this] { onInterstitialClosed(); });
    _interstitial->load();
}

void AdsGooglePlay::showBanner() {
    if (Publisher::mopubBannerId().empty()) {
        return;
    }
    _banner = _extensions.createBanner(Publisher::mopubBannerId());
    // The handler renews the lifetime that this connection hangs on, so only a banner's first load
    // places and shows it.
    _banner->loaded.connect(_bannerLoading, [this] {
        // A network loads again whenever it changes the ad.
        _bannerLoading.renew();
        syncLayout();
        _banner->show();
    });
    _banner->loadFailed.connect([](const std::string& reason) { runtime::log("onBannerLoadFailed {}", reason); });
    _banner->load();
}

void AdsGooglePlay::hideBanner() {
    _banner.reset();
}

void AdsGooglePlay::showInterstitial() {
    if (_videoAds && _videoAds->isVideoAvailable(Publisher::adColonyZoneId())) {
        _videoAds->showVideo(Publisher::adColonyZoneId());
    } else {
        showInterstitialIfReady({});
    }
}

void AdsGooglePlay::showMoPubInterstitial(const std::function<void()>& onComplete) {
    if (Platform::isDevelopmentEnvironment()) {
        Ads::showMoPubInterstitial(onComplete);
    } else {
        showInterstitialIfReady(onComplete);
    }
}

void AdsGooglePlay::showInterstitialIfReady(const std::function<void()>& onComplete) {
    if (_interstitial && _interstitial->isReady()) {
        // Even an empty callback is queued: onInterstitialClosed returns early on an empty list
        // and would then not load the next interstitial.
        _waitingForClose.push_back(onComplete);
        _interstitial->show();
        return;
    }
    // None is ready, so one is requested for a later call, and the caller goes on now instead of
    // waiting for it.
    if (_interstitial) {
        _interstitial->load();
    }
    Utility::execute(onComplete);
}

void AdsGooglePlay::onInterstitialClosed() {
    note("The interstitial has closed.");
    if (_waitingForClose.empty()) {
        return;
    }
    // The member is emptied before the callbacks run, so one that requests another interstitial
    // adds to a fresh list and not to the one being looped over.
    const auto waiting = std::exchange(_waitingForClose, {});
    _interstitial->load();
    for (const auto& onComplete : waiting) {
        Utility::execute(onComplete);
    }
}

void AdsGooglePlay::syncLayout() {
    if (!_banner) {
        return;
    }
    // Centres the banner at the bottom: on a stage of 1000 by 600, a creative 320 wide in a frame
    // 50 high goes to x = 340, y = 550.
    const runtime::Size stage = runtime::stage().size();
    const double width = _banner->creativeWidth();
    const double height = _banner->frame().height;
    _banner->setFrame({(stage.width - width) / 2, stage.height - height, width, height});
}

} // namespace varnholt
