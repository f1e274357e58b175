/*
 * Keeps one Picture, wraps a plain image in a new one, and calls contentChanged only when the
 * pointer changes.
 */
#include "runtime/display/Bitmap.h"

namespace runtime {

Bitmap::Bitmap(ImagePtr image) : Bitmap(image ? std::make_shared<Picture>(std::move(image)) : nullptr) {}

Bitmap::Bitmap(PicturePtr picture) : _picture(std::move(picture)) {}

void Bitmap::setImage(ImagePtr image) {
    // Compared by image, since a freshly made Picture would differ even for the same one.
    if (!image || !_picture || _picture->source() != image) {
        setPicture(image ? std::make_shared<Picture>(std::move(image)) : nullptr);
    }
}

void Bitmap::setPicture(PicturePtr picture) {
    if (_picture != picture) {
        _picture = std::move(picture);
        contentChanged();
    }
}

Rect Bitmap::localBounds() const {
    return _picture ? Rect{0, 0, _picture->width(), _picture->height()} : Rect{};
}

} // namespace runtime
