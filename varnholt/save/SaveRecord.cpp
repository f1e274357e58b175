/*
 * Sets up a fresh record and converts it to and from JSON, reading each entry under its own guard
 * so that one damaged entry doesn't cost the player the rest.
 */
#include "varnholt/save/SaveRecord.h"

#include "runtime/Log.h"

#include <nlohmann/json.hpp>

namespace varnholt {

SaveRecord::SaveRecord() {
    // Gives a new player a level to start with.
    coreLevels.makeAvailable(1);
    // Levels above the maximum stay locked in a fresh record.
    for (int level = Levels::maximumLevel(); level >= 1; --level) {
        groupOf(level).unlock(level);
    }
}

nlohmann::json SaveRecord::serialize() const {
    // These keys are the format of existing saves and must match those in deserialize, spelling
    // included.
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
    const auto guarded = [](const auto& read) {
        try {
            read();
        } catch (const nlohmann::json::exception& error) {
            runtime::log("Loading save file failed! {}", error.what());
        }
    };
    // A missing key reads as false, whatever the flag held. A value of the wrong type throws
    // instead, and the flag keeps its value.
    const auto readFlag = [&](const char* key, bool& flag) { guarded([&] { flag = data.value(key, false); }); };
    // Here a missing key throws, so the group stays as the constructor made it.
    const auto readGroup = [&](const char* key, auto& group) { guarded([&] { group.deserialize(data.at(key)); }); };

    readFlag("musicOn", musicOn);
    readFlag("soundsOn", soundsOn);
    readFlag("animationOn", animationOn);
    readFlag("noAddsEnabled", noAddsEnabled);
    readGroup("coreLevels", coreLevels);
    readGroup("expansionLevels", expansionLevels);
    readGroup("diamonds", diamonds);
    readFlag("ratingShown", ratingShown);
    readFlag("secretRoomOpened", secretRoomOpened);
}

} // namespace varnholt
