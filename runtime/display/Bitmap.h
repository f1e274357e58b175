#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Picture.h"

namespace runtime {

/// Shows a picture, always smoothed, and is hit over its whole rectangle. Without a picture it is empty.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(ImagePtr image = nullptr);
    explicit Bitmap(PicturePtr picture);

    const PicturePtr& picture() const { return _picture; }
    /// The picture as an image, decoded now if it is not at hand.
    ImagePtr image() const { return _picture ? _picture->image() : nullptr; }
    void setImage(ImagePtr image);
    void setPicture(PicturePtr picture);

    Rect localBounds() const override;

private:
    PicturePtr _picture;
};

} // namespace runtime
