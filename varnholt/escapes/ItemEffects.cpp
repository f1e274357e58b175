/*
 * Draws the two effects of picking up an item with temporary pictures: a flight to its slot and a
 * glow on the item itself. Both take a snapshot through addPicture, animate it and remove it at
 * the end, and both go without the picture when their duration is zero or the item has none.
 */
#include "varnholt/escapes/ItemEffects.h"

#include "runtime/display/Bitmap.h"
#include "varnholt/util/Duration.h"
#include "varnholt/util/packageFormats/IPackage.h"

namespace varnholt {
namespace {

constexpr double GAIN = 1.5;
// The rows give red, green, blue and alpha: a red of 100 becomes 150, and alpha is kept.
constexpr runtime::ColorMatrixFilter BRIGHTEN{
    {GAIN, 0, 0, 0, 0, /**/ 0, GAIN, 0, 0, 0, /**/ 0, 0, GAIN, 0, 0, /**/ 0, 0, 0, 1, 0}};

/// Puts a transparent picture of the item on top of `parent`. Null when the item has no picture.
runtime::Bitmap* addPicture(const InteractiveSprite& item, runtime::Sprite& parent) {
    auto image = item.snapshot(PICTURE_DENSITY);
    if (!image) {
        return nullptr;
    }
    auto& picture = parent.emplaceChild<runtime::Bitmap>(std::move(image));
    picture.setAlpha(0);
    return &picture;
}

runtime::Point contentCorner(const InteractiveSprite& item) {
    const runtime::Rect content = item.localBounds();
    return {content.x, content.y};
}

} // namespace

void blinkItem(InteractiveSprite& item) {
    // Needed even when there is no glow, since an item that came from a scene is still
    // transparent.
    item.setAlpha(1);
    // Measured before the glow becomes a child of the item and counts towards its bounds.
    const runtime::Point corner = contentCorner(item);
    const double duration = Duration::itemPickupBlink();
    if (auto* glow = duration > 0 ? addPicture(item, item) : nullptr) {
        glow->setPosition(corner);
        glow->setFilters({BRIGHTEN});
        glow->setBlendMode(runtime::BlendMode::Add);
        Transition::blink(*glow, duration, {.alpha = 1}, 1, [glow] { glow->removeFromParent(); });
    }
}

runtime::Point flightStart(const InteractiveSprite& source) {
    // A dummy with a hit area starts from the centre of that area, everything else from its own
    // centre.
    const runtime::DisplayObject* origin = source.isDummy() && source.hitArea() ? source.hitArea() : &source;
    return origin->localToGlobal(origin->localBounds().center());
}

void flyItem(InteractiveSprite& item, runtime::Point start, runtime::Sprite& layer, double scale) {
    const double duration = Duration::itemPickup();
    if (auto* picture = duration > 0 ? addPicture(item, layer) : nullptr) {
        picture->setPosition(layer.globalToLocal(start));
        picture->setScale(scale);
        // The item must already be in its slot, since its place on the stage is the target of the
        // flight.
        const runtime::Point slot = layer.globalToLocal(item.localToGlobal(contentCorner(item)));
        Transition::to(*picture, duration, {.x = slot.x, .y = slot.y, .alpha = 1},
                       [picture] { picture->removeFromParent(); });
    }
}

} // namespace varnholt
