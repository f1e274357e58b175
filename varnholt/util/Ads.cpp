/*
 * Writes one log line for each ad request and shows nothing, so a caller waiting on an
 * interstitial is told at once that it may go on.
 */
#include "varnholt/util/Ads.h"

#include "runtime/Log.h"
#include "varnholt/util/Utility.h"

namespace varnholt {

void Ads::showBanner() {
    runtime::log("Ads::showBanner");
}

void Ads::hideBanner() {
    runtime::log("Ads::hideBanner");
}

void Ads::showInterstitial() {
    runtime::log("Ads::showInterstitial");
}

void Ads::showMoPubInterstitial(const std::function<void()>& onComplete) {
    runtime::log("Ads::showMoPubInterstitial");
    Utility::execute(onComplete);
}

void Ads::syncLayout() {
    runtime::log("Ads::syncLayout");
}

} // namespace varnholt
