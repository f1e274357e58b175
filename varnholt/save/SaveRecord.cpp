#include "varnholt/save/SaveRecord.h"

#include <nlohmann/json.hpp>

namespace varnholt {

SaveRecord::SaveRecord() {
    coreLevels.makeAvailable(1);
    for (int level = Levels::maximumLevel(); level >= 1; --level) {
        groupOf(level).unlock(level);
    }
}

nlohmann::json SaveRecord::serialize() const {
    return {
        {"musicOn", musicOn},
        {"soundsOn", soundsOn},
        {"animationOn", animationOn},
        {"noAddsEnabled", noAddsEnabled},
        {"coreLevels", coreLevels.serialize()},
        {"expansionLevels", expansionLevels.serialize()},
        {"diamonds", diamonds.serialize()},
        {"ratingShown", ratingShown},
        {"secretRoomOpened", secretRoomOpened},
    };
}

void SaveRecord::deserialize(const nlohmann::json& data) {
    musicOn = data.value("musicOn", false);
    soundsOn = data.value("soundsOn", false);
    animationOn = data.value("animationOn", false);
    noAddsEnabled = data.value("noAddsEnabled", false);
    coreLevels.deserialize(data.at("coreLevels"));
    expansionLevels.deserialize(data.at("expansionLevels"));
    diamonds.deserialize(data.at("diamonds"));
    ratingShown = data.value("ratingShown", false);
    secretRoomOpened = data.value("secretRoomOpened", false);
}

} // namespace varnholt
