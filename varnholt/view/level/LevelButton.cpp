/*
 * Shows one level's picture, number and marks, and changes their look with the state. A disabled
 * button only looks grey: the screens that own it decide what a tap does.
 */
#include "varnholt/view/level/LevelButton.h"

namespace varnholt {
namespace {

// Red, green and blue each become the same sum, 0.3 of every channel, and alpha is kept. White
// comes out as 0.9 * 255 = 229.5, a light grey.
constexpr runtime::ColorMatrixFilter GREY_FILTER{{
    0.3, 0.3, 0.3, 0, 0, //
    0.3, 0.3, 0.3, 0, 0, //
    0.3, 0.3, 0.3, 0, 0, //
    0,   0,   0,   1, 0, //
}};

} // namespace

LevelButton::LevelButton(PackagePtr menuPackage)
    : _levelButtonView(emplaceChild<LevelButtonView>(std::move(menuPackage))) {
    setPointerChildren(false);
}

void LevelButton::setLevel(int level) {
    _level = level;
    // Pictures are counted from 1, so level 3 shows the third and hides the others.
    int pictured = 1;
    for (InteractiveSprite& picture : _levelButtonView.icons_levelCollection) {
        picture.setVisible(pictured++ == level);
    }
    _levelButtonView.number.setText(std::to_string(level));
}

void LevelButton::setState(State state) {
    if (state == _state) {
        return;
    }
    _state = state;
    _levelButtonView.setFilters(state == State::Disabled ? std::vector<runtime::Filter>{GREY_FILTER}
                                                         : std::vector<runtime::Filter>{});
    _levelButtonView.finished.setVisible(state == State::Finished);
}

} // namespace varnholt
