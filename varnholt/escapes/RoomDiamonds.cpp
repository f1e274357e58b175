// The scarabs of a room.

#include "varnholt/escapes/FoundDiamonds.h"
#include "varnholt/escapes/Room.h"
#include "varnholt/util/ScopedValue.h"
#include "varnholt/util/Transition.h"

namespace varnholt {

// A tap hides the scarab before it counts as found. The callback registered here covers scarabs
// that are marked without a tap; after a tap it finds the target hidden and changes nothing.
void Room::actionDiamond(int id, InteractiveSprite& target, BindOptions options) {
    actionDiamondWasFoundBefore(id, actionDisable({target}));
    actionRemove(target, actionMultiple({actionDiamondFound(id, &target), std::move(options.onComplete)}),
                 std::move(options.predicate));
}

void Room::actionDiamondWasFoundBefore(int id, Action onFound) {
    _diamonds->addFoundCallback(id, std::move(onFound));
}

// A scarab that is already remembered ends the action here, so neither the event nor the callbacks
// are repeated.
Action Room::actionDiamondFound(int id, InteractiveSprite* target) {
    return [this, id, target] {
        if (!_diamonds->remember(id)) {
            return;
        }
        DiamondFoundEvent event{.id = id};
        if (target) {
            event.location = target->localToGlobal(target->localBounds().center());
        }
        found.emit(event);
        _diamonds->executeFoundCallbacks(id);
    };
}

// Runs the same callbacks as a find, but emits no found event. They have to run inside this block,
// while both scoped values still hold.
void Room::markDiamondAsFound(int id) {
    if (_diamonds->remember(id)) {
        const ScopedValue silent(_soundsDisabled, true);
        // A fade would give the player a glimpse of a scarab that is long gone.
        const ScopedValue instant(Transition::enabled, false);
        _diamonds->executeFoundCallbacks(id);
    }
}

bool Room::wasDiamondFound(int id) const {
    return _diamonds->wasFound(id);
}

} // namespace varnholt
