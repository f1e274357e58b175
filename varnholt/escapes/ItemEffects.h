#pragma once

// What is seen of an item on its way into the inventory. None of it lasts while its durations are 0.

#include "varnholt/export/objects/InteractiveSprite.h"

namespace varnholt {

/// Shows the item and lets it light up once.
void blinkItem(InteractiveSprite& item);

/// Where on the stage the flight of an item taken from `source` begins.
runtime::Point flightStart(const InteractiveSprite& source);

/// Flies a picture of a held item, on top of `layer`, from a point on the stage to the item's slot.
void flyItem(InteractiveSprite& item, runtime::Point start, runtime::Sprite& layer, double scale);

} // namespace varnholt
