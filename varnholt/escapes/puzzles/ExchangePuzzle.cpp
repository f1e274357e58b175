#include "varnholt/escapes/puzzles/ExchangePuzzle.h"

#include "varnholt/escapes/Inventory.h"
#include "varnholt/escapes/Room.h"
#include "varnholt/util/Assert.h"

namespace varnholt {

ExchangePuzzle::ExchangePuzzle(Room& room, const Sprites& spots, SpriteTable images, Sprites items, BindOptions options)
    : Puzzle(room, std::move(options)), _images(std::move(images)), _items(std::move(items)) {
    Assert(covers(_images, spots.size(), _items.size()), "A place of an exchange puzzle lacks the image of an item.");
    bindEach(spots, [this](std::size_t spot) { onSpot(_images[spot]); });
}

void ExchangePuzzle::onSpot(const Sprites& images) {
    Inventory& inventory = room().inventory();
    const bool wasEmpty = !isAnyEnabled(images);
    for (std::size_t item = 0; item < _items.size(); ++item) {
        if (images[item].enabled()) {
            hide(images[item]);
            inventory.addItem(_items[item]);
        } else if (wasEmpty && inventory.selectedItem() == &_items[item]) {
            inventory.removeItem(_items[item]);
            show(images[item]);
        }
    }
    if (showsSolution(_images)) {
        solve();
    }
}

} // namespace varnholt
