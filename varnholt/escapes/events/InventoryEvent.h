/*
 * Carries an item by reference, so the item must outlive the event.
 */
#pragma once

#include "varnholt/export/objects/InteractiveSprite.h"

namespace varnholt {

struct InventoryEvent {
    InteractiveSprite& item;
};

} // namespace varnholt
