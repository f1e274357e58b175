/*
 * Holds the build's settings and picks from them by Platform's store, which is looked up on each
 * call, so a swap needs no new init.
 */
#include "varnholt/util/Publisher.h"

#include "varnholt/save/Levels.h"
#include "varnholt/util/Platform.h"

namespace varnholt {

// Replaces both services, so setAds and setSpecifics must come after it, and references taken
// earlier end here.
void Publisher::init(BuildSettings settings) {
    _settings = std::move(settings);
    _ads = std::make_unique<Ads>();
    _specifics = std::make_unique<Specifics>();
}

std::string Publisher::videoLink(int level) {
    std::string id;
    if (level == Levels::FIRST_SPECIAL_LEVEL) {
        id = _settings.youtubeSpecialId;
    } else if (level >= 1 && level <= std::ssize(_settings.youtubeIds)) {
        // With 20 ids, level 20 reads entry 19, while level 21 leaves the id empty.
        id = _settings.youtubeIds[level - 1];
    }
    const std::string& form = Platform::isAndroid() ? _settings.videoWatchLink : _settings.videoEmbedLink;
    return form.empty() || id.empty() ? "" : form + id;
}

std::string Publisher::valueByPlatform(std::string StoreSettings::*value) {
    if (Platform::isGooglePlay()) {
        return _settings.googlePlay.*value;
    }
    if (Platform::isAmazon()) {
        return _settings.amazon.*value;
    }
    return Platform::isAppStore() ? _settings.appStore.*value : "-";
}

} // namespace varnholt
