/*
 * Knows nothing of rooms or saves: back only closes the popup, and the other two answers lead to
 * the actions that the opener handed in.
 */
#include "varnholt/view/level/LoadSave.h"

namespace varnholt {

LoadSave::LoadSave(Menu& menu, Action onLoad, Action onReset) : Screen(menu) {
    registerButton(_screen.backButton, actionRemoveMyView());
    registerButton(_screen.resetButton, actionMultiple({actionRemoveMyView(), std::move(onReset)}));
    registerButton(_screen.loadButton, actionMultiple({actionRemoveMyView(), std::move(onLoad)}));
    addGuideLine("feeedbackLoadSave");
}

} // namespace varnholt
