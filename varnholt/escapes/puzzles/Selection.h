#pragma once

#include "varnholt/export/objects/InteractiveSprite.h"

#include <optional>

namespace varnholt {

class Room;

/// Which one of a puzzle's parts the player has picked, and the marker that shows it.
class Selection {
public:
    /// Where on the part the marker stands. The area is the part's hit area, or the part itself when it has none.
    enum class Anchor { Origin, AreaOrigin, AreaCenter };

    Selection(Room& room, Sprites parts, InteractiveSprite& marker, Anchor anchor);

    /// The position of the selected part.
    std::optional<std::size_t> index() const { return _index; }

    void select(std::size_t index);
    void clear(bool animated = true);
    /// Selects the part, or deselects it when it is the selected one.
    void toggle(std::size_t index);
    /// Sends the marker to a point given in the coordinates of `space`.
    void moveMarker(const runtime::DisplayObject& space, runtime::Point point, double duration = 0);

private:
    Room& _room;
    Sprites _parts;
    InteractiveSprite& _marker;
    Anchor _anchor;
    std::optional<std::size_t> _index;
};

} // namespace varnholt
