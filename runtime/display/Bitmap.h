#pragma once

#include "runtime/display/DisplayObject.h"

namespace runtime {

/// Shows an image, always smoothed, and is hit over its whole rectangle. Without an image it is empty.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(ImagePtr image = nullptr);

    const ImagePtr& image() const { return _image; }
    void setImage(ImagePtr image);

    Rect localBounds() const override;

private:
    ImagePtr _image;
};

} // namespace runtime
