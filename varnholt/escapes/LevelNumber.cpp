/*
 * Switches the badge between pictures: the old level's is disabled while _level still names it,
 * then the new one's is enabled. Level 1 uses index 0; unmatched levels change nothing.
 */
#include "varnholt/escapes/LevelNumber.h"

#include "documents/engine.h"

#include <utility>

namespace varnholt {

LevelNumber::LevelNumber() : _view(std::make_shared<LevelNumberView>()) {}

void LevelNumber::setLevel(int level) {
    showLevel(false);
    _level = level;
    showLevel(true);
}

void LevelNumber::showLevel(bool shown) {
    if (_level == LEVEL_SPECIAL) {
        _view->nSpecial.setEnabled(shown);
    } else if (_level >= 1 && std::cmp_less_equal(_level, _view->nCollection.size())) {
        _view->nCollection[_level - 1].setEnabled(shown);
    }
}

} // namespace varnholt
