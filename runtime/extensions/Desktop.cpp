/*
 * Fills in for phone facilities with objects that do nothing, so that callers need no null checks
 * or special cases. Only the web view has an effect: it passes its link on to the system browser.
 */
#include "runtime/Log.h"
#include "runtime/extensions/Extensions.h"
#include "runtime/extensions/LinkOpener.h"

namespace runtime::desktop {

namespace {

class NoBanner final : public BannerAd {
public:
    void load() override {}
    void show() override {}
    double creativeWidth() const override { return 0; }
    Rect frame() const override { return {}; }
    void setFrame(const Rect&) override {}
};

class NoInterstitial final : public InterstitialAd {
public:
    // Emits neither success nor failure, so whoever waits for a signal after a load hears nothing.
    void load() override {}
    bool isReady() const override { return false; }
    void show() override {}
};

class NoVideoAds final : public VideoAds {
public:
    // The answers here and in isVideoAvailable agree, and showVideo emits no signal, not even
    // adFinished.
    bool isSupported() const override { return false; }
    void configure(const std::string&, const std::string&, const std::string&) override {}
    bool isVideoAvailable(const std::string&) const override { return false; }
    void showVideo(const std::string&) override {}
};

class NoImmersiveMode final : public ImmersiveMode {
public:
    bool isSupported() const override { return false; }
    void enter() override {}
};

class BrowserWebView final : public WebView {
public:
    void load(const std::string& url) override {
        // An empty address is passed over without a log entry. Otherwise a refusal by openLink and
        // a failed launch look the same here, and the message leaves the address out.
        if (!url.empty() && !openLink(url)) {
            log("The system browser did not take the web view's link");
        }
    }
    void setViewport(const Rect&) override {}
};

} // namespace

std::unique_ptr<BannerAd> createBanner(const std::string&) {
    return std::make_unique<NoBanner>();
}

std::unique_ptr<InterstitialAd> createInterstitial(const std::string&) {
    return std::make_unique<NoInterstitial>();
}

std::unique_ptr<VideoAds> createVideoAds() {
    return std::make_unique<NoVideoAds>();
}

std::unique_ptr<ImmersiveMode> createImmersiveMode() {
    return std::make_unique<NoImmersiveMode>();
}

std::unique_ptr<WebView> createWebView() {
    return std::make_unique<BrowserWebView>();
}

} // namespace runtime::desktop
