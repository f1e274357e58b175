#include "varnholt/escapes/puzzles/Pile.h"

#include "varnholt/util/Assert.h"

#include <algorithm>

namespace varnholt {

Pile::Pile(Room& room, Sprites looseParts, Sprites twins, InteractiveSprite& area, InteractiveSprite& marker,
           BindOptions options)
    : Puzzle(room, std::move(options)), _looseParts(std::move(looseParts)), _twins(std::move(twins)), _area(area),
      _selection(room, _looseParts, marker, Selection::Anchor::AreaCenter) {
    Assert(_looseParts.size() == _twins.size(), "A pile needs one twin for each loose part.");
    bindEach(_looseParts, [this](std::size_t part) {
        if (std::ranges::count(_stack, part) == 0) {
            _selection.toggle(part);
        }
    });
    bind(area, [this] { onPile(); });
    bindSolver(_looseParts + Sprites{area}, [this] { debugSolve(); });
}

void Pile::onPile() {
    if (const auto selected = _selection.index()) {
        putOn(*selected);
        _selection.clear();
        finishIfInOrder();
    } else if (!_stack.empty()) {
        takeOff();
    }
}

void Pile::putOn(std::size_t part) {
    InteractiveSprite& twin = _twins[part];
    runtime::Sprite& pile = *twin.parent();
    pile.swapChildrenAt(pile.childIndex(twin), _stack.size());
    _stack.push_back(part);
    show(twin);
    hide(_looseParts[part]);
}

void Pile::takeOff() {
    const std::size_t part = _stack.back();
    _stack.pop_back();
    show(_looseParts[part]);
    hide(_twins[part]);
}

void Pile::finishIfInOrder() {
    if (_stack.size() == _twins.size() && std::is_sorted(_stack.rbegin(), _stack.rend())) {
        solve(_looseParts + _twins + Sprites{_area});
    }
}

void Pile::debugSolve() {
    _selection.clear();
    _stack.clear();
    for (std::size_t remaining = _twins.size(); remaining > 0; --remaining) {
        putOn(remaining - 1);
    }
    finishIfInOrder();
}

} // namespace varnholt
