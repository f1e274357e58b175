/*
 * Turns input from the window into events on display objects and signals of the stage. Moves and
 * clicks look up the object under the point and hand its lineage to hover, which tells the objects
 * that were left or entered. Clicks are then dispatched to the object that a second search finds.
 */
#include "runtime/display/Stage.h"

#include "runtime/display/PointerSearch.h"

#include <algorithm>
#include <utility>

namespace runtime {

Stage::Stage(Size size) : _size(size) {}

DisplayObject& Stage::objectAt(Point point) {
    DisplayObject* target = PointerSearch(point).targetIn(*this);
    return target ? *target : *this;
}

void Stage::movePointer(Point point) {
    hover(objectAt(point).lineage());
}

void Stage::pressPointer(Point point) {
    sendPointer(point, PointerAction::Press);
}

void Stage::releasePointer(Point point) {
    sendPointer(point, PointerAction::Release);
}

void Stage::secondaryClick(Point point) {
    sendPointer(point, PointerAction::SecondaryClick);
}

void Stage::withdrawPointer() {
    hover({});
}

bool Stage::wantsHandCursor() const {
    return std::ranges::any_of(_hovered, [](const auto& hovered) {
        const auto object = hovered.lock();
        return object && object->handCursor();
    });
}

bool Stage::pressKey(Key key) {
    // Listeners get this same event by reference, so what they set in it is read back below.
    KeyEvent event{key};
    keyDown.emit(event);
    return event.handled;
}

void Stage::resize(Size size) {
    if (std::exchange(_size, size) != size) {
        contentChanged();
        resized.emit();
    }
}

void Stage::setActive(bool active) {
    // Empty until the first call, which therefore sends its signal even when the window starts out
    // inactive.
    if (std::exchange(_active, active) != active) {
        (active ? activated : deactivated).emit();
    }
}

void Stage::hover(const std::vector<std::shared_ptr<DisplayObject>>& lineage) {
    std::vector<std::shared_ptr<DisplayObject>> before;
    // The new lineage is stored before any event goes out, so a listener that moves the pointer
    // again compares against it. The locked pointers keep the old objects alive meanwhile.
    for (const auto& hovered : std::exchange(_hovered, {lineage.begin(), lineage.end()})) {
        if (auto object = hovered.lock()) {
            before.push_back(std::move(object));
        }
    }
    // Leave goes from the innermost object outwards, Enter from the outermost inwards. From
    // button, panel, stage to icon, panel, stage, only the button and the icon hear anything.
    for (const auto& object : before) {
        if (std::ranges::count(lineage, object) == 0) {
            object->dispatch(PointerAction::Leave);
        }
    }
    for (std::size_t i = lineage.size(); i-- > 0;) {
        if (std::ranges::count(before, lineage[i]) == 0) {
            lineage[i]->dispatch(PointerAction::Enter);
        }
    }
}

void Stage::sendPointer(Point point, PointerAction action) {
    movePointer(point);
    // Looked up afresh: a listener of Enter or Leave may have changed the tree.
    objectAt(point).dispatch(action);
}

} // namespace runtime
