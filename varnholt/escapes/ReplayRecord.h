#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace varnholt {

/// One tap of the player.
struct ReplayEntry {
    enum class Kind {
        BackButton,
        Actor,
        Object,
        /// The bytes end in the middle of an entry.
        Broken,
    };

    Kind kind;
    /// For an object: the position of its document in the room, and its own in the document.
    std::size_t scene = 0;
    std::size_t object = 0;
};

/// The taps made in a room, as they are saved: the room's version, the format's, and then for each tap 0 (the back
/// button), 1 (the guide's box), or the scene's index + 2 and the object's index.
class ReplayRecord {
public:
    /// What the bytes of an entry can address.
    static constexpr std::size_t MAX_SCENES = 254;
    static constexpr std::size_t MAX_OBJECTS = 255;

    explicit ReplayRecord(int roomVersion);

    const std::vector<std::uint8_t>& bytes() const { return _bytes; }
    bool hasTaps() const;
    void append(const ReplayEntry& entry);
    /// Goes back to when bytes() had this size.
    void truncate(std::size_t size) { _bytes.resize(size); }

    /// The entries of a stored record. None, with the reason logged, when it is of another version or this record is
    /// no longer fresh.
    std::optional<std::vector<ReplayEntry>> read(std::span<const std::uint8_t> stored) const;

private:
    std::vector<std::uint8_t> _bytes;
};

} // namespace varnholt
