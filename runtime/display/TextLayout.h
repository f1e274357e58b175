#pragma once

#include "runtime/display/TextField.h"
#include "runtime/sdl/Handle.h"

#include <pango/pangocairo.h>

namespace runtime {

/// Shaped text, broken into lines. Its metrics are unhinted, so they hold at every scale.
class TextLayout {
public:
    /// `room` is the width within which lines are wrapped and aligned, if there is one.
    TextLayout(const std::string& text, const TextFormat& format, std::optional<double> room);

    double width() const { return _extents.width; }
    double height() const { return _extents.height; }
    int missingGlyphs() const;
    /// Adds the glyphs' outlines to the path, with the text's top-left corner at the origin.
    void trace(cairo_t* context) const;

private:
    Handle<PangoLayout, g_object_unref> _layout;
    Rect _extents;
    double _indent = 0;
};

} // namespace runtime
