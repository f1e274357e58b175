/*
 * Turns taps into bytes and stored bytes back into taps. A record starts with a two-byte header,
 * append adds one or two bytes per tap, and read checks the stored header against this record's
 * before parsing the rest. Reading leaves this record unchanged.
 */
#include "varnholt/escapes/ReplayRecord.h"

#include "runtime/Log.h"

namespace varnholt {
namespace {

constexpr std::uint8_t REPLAY_CODE_BACK_BUTTON = 0;
constexpr std::uint8_t REPLAY_CODE_ACTOR = 1;
constexpr std::size_t REPLAY_SPECIAL_CODE_OFFSET = 2;
constexpr std::uint8_t REPLAY_SYSTEM_VERSION = 2;
constexpr std::size_t HEADER_SIZE = 2;

// Bytes 1, 5, 7, 0 give the actor, object 7 of scene 3, and the back button. A lone 5 at the end
// gives Broken, so the second byte is never read past the end.
std::vector<ReplayEntry> parseEntries(std::span<const std::uint8_t> bytes) {
    std::vector<ReplayEntry> entries;
    for (auto next = bytes.begin(); next != bytes.end();) {
        const std::uint8_t code = *next++;
        if (code == REPLAY_CODE_BACK_BUTTON) {
            entries.push_back({ReplayEntry::Kind::BackButton});
        } else if (code == REPLAY_CODE_ACTOR) {
            entries.push_back({ReplayEntry::Kind::Actor});
        } else if (next == bytes.end()) {
            entries.push_back({ReplayEntry::Kind::Broken});
        } else {
            entries.push_back({ReplayEntry::Kind::Object, code - REPLAY_SPECIAL_CODE_OFFSET, *next++});
        }
    }
    return entries;
}

} // namespace

ReplayRecord::ReplayRecord(int roomVersion) : _bytes{static_cast<std::uint8_t>(roomVersion), REPLAY_SYSTEM_VERSION} {}

bool ReplayRecord::hasTaps() const {
    return _bytes.size() > HEADER_SIZE;
}

void ReplayRecord::append(const ReplayEntry& entry) {
    switch (entry.kind) {
    case ReplayEntry::Kind::BackButton:
        _bytes.push_back(REPLAY_CODE_BACK_BUTTON);
        break;
    case ReplayEntry::Kind::Actor:
        _bytes.push_back(REPLAY_CODE_ACTOR);
        break;
    case ReplayEntry::Kind::Object:
        // The offset keeps scene 0 clear of codes 0 and 1. The highest scene index, 253, becomes
        // 255 and still fits the byte.
        _bytes.push_back(static_cast<std::uint8_t>(entry.scene + REPLAY_SPECIAL_CODE_OFFSET));
        _bytes.push_back(static_cast<std::uint8_t>(entry.object));
        break;
    case ReplayEntry::Kind::Broken:
        break;
    }
}

std::optional<std::vector<ReplayEntry>> ReplayRecord::read(std::span<const std::uint8_t> stored) const {
    // Sizes are tested before the bytes they guard, so empty or one-byte input is refused without
    // indexing past its end. A bare header yields an empty list, not nullopt.
    if (stored.empty() || stored[0] != _bytes[0]) {
        runtime::log("NOTE(Orvik): Room version doesn't match the save version. Aborting loading.");
    } else if (stored.size() < HEADER_SIZE || stored[1] != REPLAY_SYSTEM_VERSION) {
        runtime::log("NOTE(Orvik): Replay has a different format version than this system supports. Aborting loading.");
    } else if (hasTaps()) {
        runtime::log("NOTE(Orvik): This room has already some content in it. Replay can't be done.");
    } else {
        return parseEntries(stored.subspan(HEADER_SIZE));
    }
    return std::nullopt;
}

} // namespace varnholt
