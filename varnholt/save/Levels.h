#pragma once

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <functional>
#include <utility>
#include <vector>

namespace varnholt {

/// The progress through one group of levels: those from `shift` + 1 to `shift` + `count`. For any other level the
/// setters do nothing and the queries answer false.
class Levels {
public:
    static constexpr int CORE_LEVELS = 15;
    static constexpr int LAST_LEVEL = 18;
    /// The secret room. It belongs to no group.
    static constexpr int FIRST_SPECIAL_LEVEL = 666;

    /// Tells which rooms this build has; set it before Save::load. Without it, all count as present.
    static inline std::function<bool(int level)> doesRoomExist;

    /// 18 when any of the rooms 16 to 18 exists, else 15.
    static int maximumLevel();
    static constexpr int levelsPerPage() { return 3; }
    static int maximumPages() { return maximumLevel() / levelsPerPage(); }

    explicit Levels(int count, int shift = 0);

    int count() const { return static_cast<int>(_levels.size()); }
    bool containsLevel(int level) const { return level > _shift && level <= _shift + count(); }

    /// Unlocked: may be played at all. Available: has been reached. Finished: its exit has been reached.
    void unlock(int level) { set(level, &Flags::unlocked); }
    void makeAvailable(int level) { set(level, &Flags::available); }
    void finish(int level) { set(level, &Flags::finished); }
    bool isUnlocked(int level) const { return get(level, &Flags::unlocked); }
    bool isAvailable(int level) const { return get(level, &Flags::available); }
    bool isFinished(int level) const { return get(level, &Flags::finished); }

    nlohmann::json serialize() const;
    /// Takes the stored flags of the levels that this group holds; it keeps its own count and shift. Throws when a key
    /// is missing or of the wrong type.
    void deserialize(const nlohmann::json& data);

private:
    struct Flags {
        bool unlocked = false;
        bool available = false;
        bool finished = false;
    };
    static constexpr std::array STORED_LISTS{std::pair{"unlocked", &Flags::unlocked},
                                             std::pair{"available", &Flags::available},
                                             std::pair{"finished", &Flags::finished}};

    void set(int level, bool Flags::*flag);
    bool get(int level, bool Flags::*flag) const;

    int _shift;
    std::vector<Flags> _levels;
};

} // namespace varnholt
