#pragma once

#include "varnholt/save/Diamonds.h"
#include "varnholt/save/Levels.h"

namespace varnholt {

/// The options and the progress, which Save keeps and writes as one.
struct SaveRecord {
    /// As on a new installation.
    SaveRecord();

    /// The group that answers for the level.
    Levels& groupOf(int level) { return coreLevels.containsLevel(level) ? coreLevels : expansionLevels; }

    nlohmann::json serialize() const;
    /// A value that can't be read is logged and keeps its default; it costs the player none of the others.
    void deserialize(const nlohmann::json& data);

    bool musicOn = true;
    bool soundsOn = true;
    bool animationOn = false;
    bool noAddsEnabled = false;
    Levels coreLevels{Levels::CORE_LEVELS};
    Levels expansionLevels{Levels::LAST_LEVEL - Levels::CORE_LEVELS, Levels::CORE_LEVELS};
    Diamonds diamonds;
    bool ratingShown = false;
    bool secretRoomOpened = false;
};

} // namespace varnholt
