/*
 * Holds the one record of the player's progress and options in memory, and writes it whole to the
 * store at Publisher::SAVE_LOCATION. Queries read only memory; most option setters go through
 * write, which changes a flag and then stores the record. Room replays live apart from it, in one
 * store for each level, and are read and written directly.
 */
#include "varnholt/save/Save.h"

#include "runtime/storage/Store.h"
#include "varnholt/save/SaveRecord.h"
#include "varnholt/util/Publisher.h"

#include <algorithm>

namespace varnholt {

namespace {

constexpr const char* RECORD_KEY = "save";
constexpr const char* REPLAY_KEY = "saveData";

// Made on first use, not at program start, because the record's constructor asks Levels which
// rooms exist.
SaveRecord& record() {
    static SaveRecord current;
    return current;
}

void write(bool SaveRecord::*flag, bool value) {
    record().*flag = value;
    Save::update();
}

runtime::Store replayStore(int level) {
    // Level 666 gives 1 and so the name Vexholm_RoomSpecial_1; level 3 gives -662 and so
    // Vexholm_Room_3.
    const int specialRoom = level - Levels::FIRST_SPECIAL_LEVEL + 1;
    return runtime::Store(specialRoom >= 1 ? Save::ROOM_SPECIAL_SAVE_PREFIX + std::to_string(specialRoom)
                                           : Save::ROOM_SAVE_PREFIX + std::to_string(level));
}

} // namespace

void Save::load() {
    // Reset first, so that a second load keeps nothing from before where the stored record has
    // gaps.
    record() = {};
    const runtime::Store store(Publisher::SAVE_LOCATION);
    if (const nlohmann::json* stored = store.find(RECORD_KEY)) {
        record().deserialize(*stored);
    }
}

void Save::update() {
    runtime::Store store(Publisher::SAVE_LOCATION);
    store.set(RECORD_KEY, record().serialize());
    store.flush();
}

void Save::remove() {
    record() = {};
    update();
}

bool Save::isMusicEnabled() {
    return record().musicOn;
}

void Save::setMusicOn(bool value) {
    write(&SaveRecord::musicOn, value);
}

bool Save::areSoundsEnabled() {
    return record().soundsOn;
}

void Save::setSoundsOn(bool value) {
    write(&SaveRecord::soundsOn, value);
}

bool Save::isAnimationEnabled() {
    return record().animationOn;
}

void Save::setAnimationOn(bool value) {
    write(&SaveRecord::animationOn, value);
}

bool Save::isNoAdsEnabled() {
    return record().noAddsEnabled;
}

void Save::enableNoAds(bool newState) {
    write(&SaveRecord::noAddsEnabled, newState);
    // Listeners that ask isNoAdsEnabled already get the new value. The signal is sent even when
    // the value is the same as before.
    onAdsDisplayChanged.emit();
}

void Save::makeLevelAvailable(int level) {
    record().groupOf(level).makeAvailable(level);
}

void Save::makeLevelFinished(int level) {
    record().groupOf(level).finish(level);
}

bool Save::isLevelUnlocked(int level) {
    return record().groupOf(level).isUnlocked(level);
}

bool Save::isLevelAvailable(int level) {
    return record().groupOf(level).isAvailable(level);
}

bool Save::isLevelFinished(int level) {
    return record().groupOf(level).isFinished(level);
}

bool Save::isLastLevelFinished() {
    return isLevelFinished(Levels::LAST_LEVEL);
}

int Save::lastPlayedLevelPage() {
    int finishedInARow = 0;
    // Counts only an unbroken run from level 1: with 1, 2 and 4 finished it stops at 2. It ends at
    // the latest after the last level, as a level in no group is never finished.
    while (isLevelFinished(finishedInARow + 1)) {
        ++finishedInARow;
    }
    // Four finished levels give 1 + 4 / 3 = page 2. With all 18 finished the sum is 7, which the
    // limit brings back to page 6.
    return std::min(Levels::maximumPages(), 1 + finishedInARow / Levels::levelsPerPage());
}

void Save::addDiamondDiscovery(int id) {
    record().diamonds.add(id);
    update();
}

bool Save::wasDiamondFound(int id) {
    return record().diamonds.wasFound(id);
}

int Save::diamondsCollected() {
    return record().diamonds.collected();
}

int Save::diamondsMissing() {
    return Diamonds::COUNT - diamondsCollected();
}

void Save::enableAllDiamonds() {
    for (int id = 0; id < Diamonds::COUNT; ++id) {
        // Each discovery writes the whole record, so scarabs already found are skipped to spare
        // the disk.
        if (!wasDiamondFound(id)) {
            addDiamondDiscovery(id);
        }
    }
}

bool Save::ratingShown() {
    return record().ratingShown;
}

void Save::markRatingAsShown() {
    write(&SaveRecord::ratingShown, true);
}

bool Save::getSecretRoomOpened() {
    return record().secretRoomOpened;
}

void Save::setSecretRoomOpened(bool value) {
    write(&SaveRecord::secretRoomOpened, value);
}

std::optional<std::vector<std::uint8_t>> Save::getRoomReplayData(int level) {
    return replayStore(level).bytes(REPLAY_KEY);
}

void Save::storeRoomReplay(int level, std::span<const std::uint8_t> saveData) {
    runtime::Store store = replayStore(level);
    store.setBytes(REPLAY_KEY, saveData);
    // Every tap that changes the room comes here: it shows without waiting for the disk.
    store.flushBehind();
}

void Save::eraseRoomReplay(int level) {
    // Clears this level's store alone; the main record and the other replays are not touched.
    replayStore(level).clear();
}

} // namespace varnholt
