#pragma once

#include "runtime/events/Signal.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace varnholt {

/// All that the game remembers between runs. Every setter writes at once, unless it says otherwise.
class Save {
public:
    static constexpr const char* ROOM_SAVE_PREFIX = "Vexholm_Room_";
    static constexpr const char* ROOM_SPECIAL_SAVE_PREFIX = "Vexholm_RoomSpecial_";

    /// Emitted by enableNoAds, after the write.
    static inline runtime::Signal<> onAdsDisplayChanged;

    /// Starts from a fresh record and takes over as much of the stored one as can be read. Writes nothing.
    static void load();
    /// Writes the record.
    static void update();
    /// Replaces the record with a fresh one. The replays stay.
    static void remove();

    static bool isMusicEnabled();
    static void setMusicOn(bool value);
    static bool areSoundsEnabled();
    static void setSoundsOn(bool value);
    static bool isAnimationEnabled();
    static void setAnimationOn(bool value);
    static bool isNoAdsEnabled();
    static void enableNoAds(bool newState = true);

    /// These two do not write: mark all that is due, then call `update`. They ignore a level outside 1 to 18.
    static void makeLevelAvailable(int level);
    static void makeLevelFinished(int level);
    static bool isLevelUnlocked(int level);
    static bool isLevelAvailable(int level);
    static bool isLevelFinished(int level);
    /// Level 18, also in a build with 15 levels.
    static bool isLastLevelFinished();
    /// The level-select page, from 1, of the first level that is not finished.
    static int lastPlayedLevelPage();

    static void addDiamondDiscovery(int id);
    static bool wasDiamondFound(int id);
    static int diamondsCollected();
    static int diamondsMissing();
    static void enableAllDiamonds();

    static bool ratingShown();
    static void markRatingAsShown();
    static bool getSecretRoomOpened();
    static void setSecretRoomOpened(bool value);

    /// None when the level has no replay.
    static std::optional<std::vector<std::uint8_t>> getRoomReplayData(int level);
    static void storeRoomReplay(int level, std::span<const std::uint8_t> saveData);
    static void eraseRoomReplay(int level);
};

} // namespace varnholt
