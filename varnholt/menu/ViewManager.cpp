/*
 * Gives screens their shared behaviour: button feedback, actions that can be stored and run later,
 * the guide's line and a backstop for taps. Actions made from a controller refer to it without
 * keeping it alive, so they must not be run after it is gone.
 */
#include "varnholt/menu/ViewManager.h"

#include "runtime/Runtime.h"
#include "runtime/display/Shape.h"
#include "varnholt/core/Configuration.h"
#include "varnholt/escapes/Actor.h"
#include "varnholt/language/Language.h"
#include "varnholt/util/Utility.h"

namespace varnholt {
namespace {

// A colour value c becomes 1.125 * c + 5, so 100 turns into 117.5 and even black brightens a
// little. The last row leaves alpha as it is.
constexpr double BRIGHTNESS_MULTIPLIER = 1.125;
constexpr double BRIGHTNESS_OFFSET = 5;
constexpr runtime::ColorMatrixFilter LIGHTEN_FILTER{{
    BRIGHTNESS_MULTIPLIER,
    0,
    0,
    0,
    BRIGHTNESS_OFFSET, //
    0,
    BRIGHTNESS_MULTIPLIER,
    0,
    0,
    BRIGHTNESS_OFFSET, //
    0,
    0,
    BRIGHTNESS_MULTIPLIER,
    0,
    BRIGHTNESS_OFFSET, //
    0,
    0,
    0,
    1,
    0, //
}};

/// Larger than the menu layer's window on a screen of any shape.
constexpr runtime::Rect EVERYWHERE{-1e5, -1e5, 2e5, 2e5};

void playClick() {
    if (runtime::sounds().masterVolume(Configuration::soundGroup) != 0) {
        runtime::sounds().play("Menu_ButtonClick", Configuration::soundGroup);
    }
}

} // namespace

Action ViewManager::actionMultiple(std::vector<Action> actions) {
    return [actions = std::move(actions)] {
        for (const Action& action : actions) {
            Utility::execute(action);
        }
    };
}

Action ViewManager::actionRemoveMyView() const {
    return [this] { removeMyView(); };
}

Action ViewManager::actionOpenLink(std::string url) {
    return [url = std::move(url)] { Utility::openLink(url); };
}

void ViewManager::registerButton(runtime::DisplayObject& button, Action onClick, ButtonAnimation animation) const {
    button.setHandCursor(true);
    button.released.connect(_view, [&button, onClick = std::move(onClick)](const runtime::PointerEvent&) {
        // The highlight is cleared and the click played first, because `onClick` may close the
        // screen that holds the button.
        button.setFilters({});
        playClick();
        Utility::execute(onClick);
    });
    if (animation == ButtonAnimation::Default) {
        const auto highlight = [&button](const runtime::PointerEvent&) { button.setFilters({LIGHTEN_FILTER}); };
        // Pressing lights the button as well as entering it, since a finger doesn't hover.
        button.pressed.connect(highlight);
        button.entered.connect(highlight);
        button.left.connect([&button](const runtime::PointerEvent&) { button.setFilters({}); });
    }
}

void ViewManager::registerArea(runtime::DisplayObject& area, Action onClick) const {
    registerButton(area, std::move(onClick), ButtonAnimation::None);
}

void ViewManager::addGuideLine(const std::string& key) const {
    // A key without a text makes the guide say getText()'s error message.
    _view.addChild(Menu::showActor(Language::shared().getText(key)));
}

void ViewManager::addBackstop() const {
    auto backstop = std::make_shared<runtime::Shape>();
    backstop->fillRect(EVERYWHERE, 0, 0);
    // Index 0 puts it behind the document, which the Screen constructor has already added, so
    // buttons still get their taps first.
    _view.addChildAt(std::move(backstop), 0);
}

} // namespace varnholt
