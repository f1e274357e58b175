#pragma once

#include "runtime/extensions/Extensions.h"

#include <string>
#include <utility>
#include <vector>

namespace support {

/// Ad networks, an immersive mode and a web view that do what a test says and note what the game asks of them.
/// Must outlive whatever is made from its `extensions()`.
class ScriptedExtensions {
public:
    runtime::Extensions extensions() {
        return {
            .createBanner = [this](const std::string& unitId) { return std::make_unique<Banner>(*this, unitId); },
            .createInterstitial =
                [this](const std::string& unitId) { return std::make_unique<Interstitial>(*this, unitId); },
            .createVideoAds = [this] { return std::make_unique<Videos>(*this); },
            .createImmersiveMode = [this] { return std::make_unique<Immersive>(*this); },
            .createWebView = [this] { return std::make_unique<Web>(*this); },
        };
    }

    /// The calls since it was last asked, such as "interstitial.show" or "banner.load <unit id>".
    std::vector<std::string> takeCalls() { return std::exchange(_calls, {}); }

    // What the devices answer. Showing the interstitial uses it up.
    bool isInterstitialReady = false;
    bool isVideoSupported = true;
    bool isVideoAvailable = false;
    bool isImmersiveModeSupported = true;
    double creativeWidth = 320;

    // What the game has set.
    runtime::Rect bannerFrame{0, 0, 100, 50};
    runtime::Rect webViewport;

    // The objects that exist now, or null. A test emits their signals.
    runtime::BannerAd* banner = nullptr;
    runtime::InterstitialAd* interstitial = nullptr;
    runtime::VideoAds* videoAds = nullptr;
    runtime::WebView* webView = nullptr;

private:
    /// Keeps one of the pointers above at this object for as long as it lives.
    template <typename Interface, Interface* ScriptedExtensions::*pointer>
    struct Tracked : Interface {
        explicit Tracked(ScriptedExtensions& script, std::string unitId = {})
            : script(script), unitId(std::move(unitId)) {
            script.*pointer = this;
        }
        ~Tracked() override {
            if (script.*pointer == this) {
                script.*pointer = nullptr;
            }
        }

        ScriptedExtensions& script;
        std::string unitId;
    };

    struct Banner final : Tracked<runtime::BannerAd, &ScriptedExtensions::banner> {
        using Tracked::Tracked;
        void load() override { script._calls.push_back("banner.load " + unitId); }
        void show() override { script._calls.emplace_back("banner.show"); }
        double creativeWidth() const override { return script.creativeWidth; }
        runtime::Rect frame() const override { return script.bannerFrame; }
        void setFrame(const runtime::Rect& frame) override { script.bannerFrame = frame; }
    };

    struct Interstitial final : Tracked<runtime::InterstitialAd, &ScriptedExtensions::interstitial> {
        using Tracked::Tracked;
        void load() override { script._calls.push_back("interstitial.load " + unitId); }
        bool isReady() const override { return script.isInterstitialReady; }
        void show() override {
            script.isInterstitialReady = false;
            script._calls.emplace_back("interstitial.show");
        }
    };

    struct Videos final : Tracked<runtime::VideoAds, &ScriptedExtensions::videoAds> {
        using Tracked::Tracked;
        bool isSupported() const override { return script.isVideoSupported; }
        void configure(const std::string& version, const std::string& appId, const std::string& zoneId) override {
            script._calls.push_back("video.configure " + version + " " + appId + " " + zoneId);
        }
        bool isVideoAvailable(const std::string&) const override { return script.isVideoAvailable; }
        void showVideo(const std::string& zoneId) override { script._calls.push_back("video.show " + zoneId); }
    };

    struct Web final : Tracked<runtime::WebView, &ScriptedExtensions::webView> {
        using Tracked::Tracked;
        void load(const std::string& url) override { script._calls.push_back("web.load " + url); }
        void setViewport(const runtime::Rect& viewport) override { script.webViewport = viewport; }
    };

    struct Immersive final : runtime::ImmersiveMode {
        explicit Immersive(ScriptedExtensions& script) : script(script) {}
        bool isSupported() const override { return script.isImmersiveModeSupported; }
        void enter() override { script._calls.emplace_back("immersive.enter"); }

        ScriptedExtensions& script;
    };

    std::vector<std::string> _calls;
};

} // namespace support
