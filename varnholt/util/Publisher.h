#pragma once

#include "varnholt/util/Ads.h"
#include "varnholt/util/BuildSettings.h"
#include "varnholt/util/Specifics.h"

#include <memory>

namespace varnholt {

/// The build's settings as they apply to Platform's store, and that store's services.
class Publisher {
public:
    static constexpr const char* SAVE_LOCATION = "Vexholm";
    /// This game's own id in the catalogue.
    static constexpr const char* ICONS_GAME_ID = "vxh";

    /// Starts afresh with these settings and the plain services.
    static void init(BuildSettings settings);
    /// Drops the settings and the store's services. Call it before the runtime ends.
    static void reset() { init({}); }

    static Ads& ads() { return *_ads; }
    static void setAds(std::unique_ptr<Ads> ads) { _ads = std::move(ads); }
    static Specifics& specifics() { return *_specifics; }
    static void setSpecifics(std::unique_ptr<Specifics> specifics) { _specifics = std::move(specifics); }

    // Each is "-" in the Test store.
    static std::string mopubBannerId() { return valueByPlatform(&StoreSettings::mopubBannerId); }
    static std::string mopubInterstitialId() { return valueByPlatform(&StoreSettings::mopubInterstitialId); }
    static std::string adColonyAppId() { return valueByPlatform(&StoreSettings::adColonyAppId); }
    static std::string adColonyZoneId() { return valueByPlatform(&StoreSettings::adColonyZoneId); }
    static std::string rateGameLink() { return valueByPlatform(&StoreSettings::rateGameLink); }

    static const std::string& iconsLink() { return _settings.iconsLink; }
    /// The walkthrough of a level, 666 included: its watch page on Android, else its embedded player. Empty when the
    /// link form or the video's id is.
    static std::string videoLink(int level);

private:
    static std::string valueByPlatform(std::string StoreSettings::*value);

    static inline BuildSettings _settings;
    static inline std::unique_ptr<Ads> _ads = std::make_unique<Ads>();
    static inline std::unique_ptr<Specifics> _specifics = std::make_unique<Specifics>();
};

} // namespace varnholt
