#include "varnholt/menu/PromptBox.h"

#include "runtime/Runtime.h"
#include "varnholt/core/Configuration.h"
#include "varnholt/menu/MenuLayout.h"

namespace varnholt {

PromptBox::PromptBox(const std::string& text) {
    deliverLine(text, false);
    addedToStage.connect([this] {
        _skin.attach(*this);
        moveToCorner();
    });
    // The root view listened first, so the layout is already the new one.
    runtime::stage().resized.connect(*this, [this] {
        if (isOnStage()) {
            moveToCorner();
        }
    });
}

void PromptBox::moveToCorner() {
    const runtime::Rect frame = MenuLayout::frame();
    const runtime::Point corner = parent()->globalToLocal({frame.x + frame.width, frame.y + frame.height});
    const double band = GameSkin::calculateAdsSize() / MenuLayout::fittingScale();
    // The skin scales the box for a room, but the menu layer has a scale of its own.
    setScale(1);
    setPosition({corner.x - width(), corner.y - Configuration::actorHeight - band});
}

} // namespace varnholt
