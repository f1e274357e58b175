#pragma once

#include "runtime/display/DisplayObject.h"

namespace runtime {

class TextLayout;

enum class TextAlign { Left, Center };

struct TextFormat {
    /// A font that the device lacks is replaced by its nearest kin.
    std::string font = "serif";
    double size = 12;
    Color color = 0;
    TextAlign align = TextAlign::Left;
    bool wordWrap = false;
    std::optional<Color> border;

    bool operator==(const TextFormat&) const = default;
};

/// UTF-8 text, drawn sharp at whatever scale it has on the screen. Lines break at the same places at every scale.
class TextField : public DisplayObject {
public:
    /// The margin between the field's edges and its text.
    static constexpr double GUTTER = 2;

    explicit TextField(std::string text = {}, TextFormat format = {});

    const std::string& text() const { return _text; }
    void setText(std::string text);
    const TextFormat& format() const { return _format; }
    void setFormat(TextFormat format);
    /// Fixes the field's size and clips the text to it. Until then the field is as large as its text.
    void setBox(double width, double height);

    /// The size of the laid-out text alone, which may exceed the box.
    double textWidth() const;
    double textHeight() const;
    /// The number of characters that no installed font can draw.
    int missingGlyphs() const;

    Rect localBounds() const override;
    /// For the rasteriser.
    const TextLayout& layout() const;

private:
    void discardLayout();

    std::string _text;
    TextFormat _format;
    std::optional<Rect> _box;
    mutable std::shared_ptr<const TextLayout> _layout;
};

/// Whether the bytes are UTF-8 without a zero.
bool isValidText(std::string_view text);

/// The language ("ja", "zh") whose letter forms and line-breaking rules new text follows.
void setTextLanguage(const std::string& code);

} // namespace runtime
