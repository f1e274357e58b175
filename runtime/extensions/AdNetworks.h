#pragma once

#include "runtime/Geometry.h"
#include "runtime/events/Signal.h"

#include <string>

namespace runtime {

/// A banner of the network's standard size, which the system draws over the stage. Destroying it removes it.
class BannerAd {
public:
    virtual ~BannerAd() = default;

    virtual void load() = 0;
    virtual void show() = 0;
    /// The width of the ad that it carries.
    virtual double creativeWidth() const = 0;
    /// In stage pixels.
    virtual Rect frame() const = 0;
    virtual void setFrame(const Rect& frame) = 0;

    Signal<> loaded;
    /// With the network's reason.
    Signal<const std::string&> loadFailed;
};

/// A full-screen ad. Each showing needs a load of its own.
class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;

    virtual void load() = 0;
    virtual bool isReady() const = 0;
    virtual void show() = 0;

    Signal<> loaded;
    Signal<> loadFailed;
    Signal<> closed;
    Signal<> expired;
};

/// The video network, which fetches its ads by itself once it is configured.
class VideoAds {
public:
    virtual ~VideoAds() = default;

    virtual bool isSupported() const = 0;
    virtual void configure(const std::string& version, const std::string& appId, const std::string& zoneId) = 0;
    virtual bool isVideoAvailable(const std::string& zoneId) const = 0;
    virtual void showVideo(const std::string& zoneId) = 0;

    Signal<> adStarted;
    /// However the ad came to its end.
    Signal<> adFinished;
};

} // namespace runtime
