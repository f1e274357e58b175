#pragma once

#include "varnholt/export/objects/InteractiveSprite.h"

#include <string>

namespace varnholt {

class Room;

/// A cyclic choice among objects, of which one (or none) is selected and shown. Make one with `create<Series>(...)`
/// and step it through the room's actionSeriesNext, actionSeriesPrevious and actionSeriesSet.
class Series {
public:
    static constexpr int NONE = -1;

    /// Without `selected`, the first visible object is the selection. Nothing is shown or hidden.
    /// `name` is the first word of the series' messages; with `repeat`, stepping wraps around the ends.
    Series(std::string name, Sprites series, const InteractiveSprite* selected = nullptr, bool repeat = true);

    static bool seriesCorrect(const RefList<Series>& seriesCollection);

    int index() const { return _index; }
    /// Null when there is none.
    InteractiveSprite* selected() const;
    bool correct() const;

    /// From no selection, both go to the first object. They send "<name>.next" or "<name>.previous" if they move.
    void next(Room& room);
    void previous(Room& room);
    /// Sends "<name>.set". An object that is not in the series leaves nothing selected, and no message is sent.
    void setSelected(Room& room, const InteractiveSprite& value);
    /// Sends no message of the series.
    void setIndex(Room& room, int value);
    /// Exchanges the two selections.
    void swap(Room& room, Series& other);

private:
    int positionOf(const InteractiveSprite& object) const;
    void step(Room& room, int offset, const std::string& message);

    int _index = NONE;
    Sprites _series;
    bool _repeat;
    std::string _name;
};

} // namespace varnholt
