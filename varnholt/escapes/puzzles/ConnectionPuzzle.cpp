/*
 * Joins sources to destinations by a tap on one end and then on another, showing the image that
 * _links holds for the pair. Both kinds share one index in _ends, sources first. A new link hides
 * the earlier ones at its two ends, so no end keeps two.
 */
#include "varnholt/escapes/puzzles/ConnectionPuzzle.h"

#include "runtime/Log.h"
#include "varnholt/util/Assert.h"

#include <algorithm>

namespace varnholt {

ConnectionPuzzle::ConnectionPuzzle(Room& room, const Sprites& sources, const Sprites& destinations, SpriteTable links,
                                   InteractiveSprite& marker, BindOptions options)
    : Puzzle(room, std::move(options)), _ends(sources + destinations), _sourceCount(sources.size()),
      _links(std::move(links)), _selection(room, _ends, marker, Selection::Anchor::AreaOrigin) {
    Assert(covers(_links, sources.size(), destinations.size()), "A connection puzzle lacks the image of a link.");
    bindEach(_ends, [this](std::size_t end) { onEnd(end); });
    bindSolver(_ends, [] { runtime::log("NOTE(Orvik): debug solve connection puzzle not implemented yet."); });
}

void ConnectionPuzzle::onEnd(std::size_t end) {
    const auto selected = _selection.index();
    if (selected && *selected != end) {
        // With nothing selected, a tap on a linked end removes its link; a tap on a free or
        // already selected end toggles the selection.
        connect(*selected, end);
    } else if (!selected && isAnyEnabled(linksAt(end))) {
        hideAll(linksAt(end));
    } else {
        _selection.toggle(end);
    }
}

void ConnectionPuzzle::connect(std::size_t selected, std::size_t tapped) {
    hideAll(linksAt(tapped) + linksAt(selected));
    // The ends may be tapped in either order. With three sources, 4 and then 1 give row 1, column
    // 4 - 3 = 1. Two ends of the same kind show no link.
    const auto [source, destination] = std::minmax(selected, tapped);
    if (source < _sourceCount && destination >= _sourceCount) {
        show(_links[source][destination - _sourceCount]);
    }
    _selection.clear();
    if (showsSolution(_links)) {
        solve(_ends);
    }
}

Sprites ConnectionPuzzle::linksAt(std::size_t end) const {
    if (end < _sourceCount) {
        return _links[end];
    }
    Sprites column;
    for (const Sprites& row : _links) {
        column.add(row[end - _sourceCount]);
    }
    return column;
}

} // namespace varnholt
