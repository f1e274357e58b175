#pragma once

#include "runtime/display/Shape.h"

namespace varnholt {

/// An opaque rectangle of one colour. For a translucent one, set its alpha.
class Quad : public runtime::Shape {
public:
    Quad(double width, double height, runtime::Color color) : _color(color) { resize(0, 0, width, height); }

    void resize(double x, double y, double width, double height) {
        clear();
        fillRect({x, y, width, height}, _color);
    }

private:
    runtime::Color _color;
};

} // namespace varnholt
