#pragma once

#include "varnholt/save/Levels.h"

#include <memory>

namespace varnholt {

class LevelNumberView;

/// Shows the number of the room on the badge above the inventory.
class LevelNumber {
public:
    static constexpr int LEVEL_NONE = -2;
    static constexpr int LEVEL_SPECIAL = Levels::FIRST_SPECIAL_LEVEL;

    LevelNumber();

    int level() const { return _level; }
    /// A level without a picture leaves the badge blank.
    void setLevel(int level);
    const std::shared_ptr<LevelNumberView>& view() const { return _view; }

private:
    void showLevel(bool shown);

    std::shared_ptr<LevelNumberView> _view;
    int _level = LEVEL_NONE;
};

} // namespace varnholt
