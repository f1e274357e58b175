/*
 * Puts two captioned rectangles along the bottom edge of the screen, one of which finishes the
 * room through its own finishRoom while the other calls Save::remove.
 */
#include "varnholt/view/level/LevelDebug.h"

#include "runtime/display/TextField.h"
#include "varnholt/core/Configuration.h"
#include "varnholt/save/Save.h"
#include "varnholt/util/Quad.h"

namespace varnholt {
namespace {

constexpr double BUTTON_WIDTH = 100;
constexpr double BUTTON_HEIGHT = 50;
constexpr double BUTTON_GAP = 50;

} // namespace

LevelDebug::LevelDebug(Room& room) : Sprite("LevelDebug") {
    createSimpleButton("Skip level", BUTTON_WIDTH).released.connect(room, [&room](const auto&) { room.finishRoom(); });
    createSimpleButton("Delete save", 2 * BUTTON_WIDTH + BUTTON_GAP).released.connect([](const auto&) {
        Save::remove();
    });
}

runtime::Sprite& LevelDebug::createSimpleButton(const std::string& caption, double distanceFromRight) {
    auto& button = emplaceChild<runtime::Sprite>(caption);
    button.emplaceChild<Quad>(BUTTON_WIDTH, BUTTON_HEIGHT, 0x333333);
    button.emplaceChild<runtime::TextField>(caption, runtime::TextFormat{.color = 0xFFFFFF});
    button.setPointerChildren(false);
    button.setHandCursor(true);
    // The distance runs from the screen's right edge to the button's left edge. On a screen 1000
    // wide the buttons start at 900 and at 1000 - 250 = 750, so the second ends at 850 and leaves
    // the gap of 50.
    button.setPosition({Configuration::screenWidth - distanceFromRight, Configuration::screenHeight - BUTTON_HEIGHT});
    return button;
}

} // namespace varnholt
