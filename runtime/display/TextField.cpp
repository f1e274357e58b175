/*
 * Keeps a text, its format and an optional box, and takes its measurements from one layout, built
 * when first asked for and kept until a setter changes something. Setting an equal value keeps the
 * layout and announces nothing.
 */
#include "runtime/display/TextField.h"

#include "runtime/display/TextLayout.h"

namespace runtime {

TextField::TextField(std::string text, TextFormat format) : _text(std::move(text)), _format(std::move(format)) {}

void TextField::setText(std::string text) {
    if (_text != text) {
        _text = std::move(text);
        discardLayout();
    }
}

void TextField::setFormat(TextFormat format) {
    if (_format != format) {
        _format = std::move(format);
        discardLayout();
    }
}

void TextField::setBox(double width, double height) {
    const Rect box{0, 0, width, height};
    if (_box != box) {
        _box = box;
        discardLayout();
    }
}

double TextField::textWidth() const {
    return layout().width();
}

double TextField::textHeight() const {
    return layout().height();
}

int TextField::missingGlyphs() const {
    return layout().missingGlyphs();
}

Rect TextField::localBounds() const {
    // A box wins over the text: without one, text of 50 by 14 gives bounds of 54 by 18.
    return _box ? *_box : Rect{0, 0, textWidth() + 2 * GUTTER, textHeight() + 2 * GUTTER};
}

const TextLayout& TextField::layout() const {
    if (!_layout) {
        // A box 100 wide leaves 96 for the text. Without a box there is no width to wrap or centre
        // in.
        const auto room = _box ? std::optional(_box->width - 2 * GUTTER) : std::nullopt;
        _layout = std::make_shared<const TextLayout>(_text, _format, room);
    }
    return *_layout;
}

void TextField::discardLayout() {
    // Dropped before the change is announced, so that whoever measures the field in response gets
    // the new text.
    _layout.reset();
    contentChanged();
}

} // namespace runtime
