#include "runtime/display/Bitmap.h"

namespace runtime {

Bitmap::Bitmap(ImagePtr image) : _image(std::move(image)) {}

void Bitmap::setImage(ImagePtr image) {
    if (_image != image) {
        _image = std::move(image);
        contentChanged();
    }
}

Rect Bitmap::localBounds() const {
    return _image ? Rect{0, 0, _image->width(), _image->height()} : Rect{};
}

} // namespace runtime
