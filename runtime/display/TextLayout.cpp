/*
 * Turns a text and its format into a Pango layout, measures it once in the constructor, and later
 * adds its outlines to a cairo path. Each layout gets a context of its own, which takes up the
 * language set at that moment, so a later change of language leaves existing layouts as they are.
 * The text is made valid UTF-8 before Pango sees it.
 */
#include "runtime/display/TextLayout.h"

#include <algorithm>

namespace runtime {

namespace {

// Null until a language is set, which makes contexts fall back to English. Pango keeps one pointer
// for each language tag for good, so this is never freed and can be compared by address.
PangoLanguage* textLanguage = nullptr;

/// The font and then its kin, best first. Left to itself, the system may pick a much wider face.
std::string withSubstitutes(const std::string& font) {
    if (font == "Arial") {
        return "Arial,Liberation Sans,sans-serif";
    }
    if (font == "Georgia") {
        return "Georgia,Gelasio,Liberation Serif,serif";
    }
    return font;
}

Handle<PangoContext, g_object_unref> makeContext() {
    Handle<PangoContext, g_object_unref> context(pango_font_map_create_context(pango_cairo_font_map_get_default()));
    const Handle<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    // Hinting and rounding would fit glyphs and advances to whole pixels of one size, and line
    // widths would then no longer grow in proportion to the scale.
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), FALSE);
    pango_context_set_language(context.get(), textLanguage ? textLanguage : pango_language_from_string("en"));
    return context;
}

/// Korean is written with spaces between its words, but by default a line may end after any syllable.
void breakOnlyAtSpaces(PangoLayout* layout, std::string_view text) {
    const Handle<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    for (std::size_t start = 0; start < text.size();) {
        // After the last separator the search finds nothing, and the minimum turns that into the
        // text's end. With three-byte syllables, two of them, a space and one more give the ranges
        // 0 to 6 and 7 to 10, in bytes as Pango counts them.
        const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
        PangoAttribute* word = pango_attr_allow_breaks_new(FALSE);
        word->start_index = start;
        word->end_index = end;
        // The list takes ownership of the attribute, so it is not freed here.
        pango_attr_list_insert(attributes.get(), word);
        start = end + 1;
    }
    pango_layout_set_attributes(layout, attributes.get());
}

} // namespace

bool isValidText(std::string_view text) {
    // An empty view may hold a null pointer, so it is answered without asking GLib. Given a
    // length, GLib also rejects zero bytes.
    return text.empty() || g_utf8_validate_len(text.data(), text.size(), nullptr);
}

void setTextLanguage(const std::string& code) {
    // Fonts declare Chinese by region only; a bare "zh" would get Japanese letter forms.
    textLanguage = pango_language_from_string(code == "zh" ? "zh-cn" : code.c_str());
}

TextLayout::TextLayout(const std::string& text, const TextFormat& format, std::optional<double> room)
    : _layout(pango_layout_new(makeContext().get())) {
    const Handle<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), withSubstitutes(format.font).c_str());
    // An absolute size is in device units, not points, so no screen resolution enters into it.
    pango_font_description_set_absolute_size(font.get(), format.size * PANGO_SCALE);
    pango_layout_set_font_description(_layout.get(), font.get());

    const bool centered = format.align == TextAlign::Center;
    pango_layout_set_alignment(_layout.get(), centered ? PANGO_ALIGN_CENTER : PANGO_ALIGN_LEFT);
    const bool wraps = room && format.wordWrap;
    if (wraps) {
        // Pango reads a width of -1 as no wrapping at all. A box 3 wide leaves a room of -1, which
        // becomes 1 here.
        pango_layout_set_width(_layout.get(), pango_units_from_double(std::max(*room, 1.0)));
        // A word that is wider than a whole line is broken between its characters.
        pango_layout_set_wrap(_layout.get(), PANGO_WRAP_WORD_CHAR);
    }
    // Invalid bytes become replacement characters. The text is read up to its first zero byte.
    const Handle<gchar, g_free> valid(g_utf8_make_valid(text.c_str(), -1));
    pango_layout_set_text(_layout.get(), valid.get(), -1);
    if (wraps && textLanguage == pango_language_from_string("ko")) {
        breakOnlyAtSpaces(_layout.get(), valid.get());
    }

    PangoRectangle logical;
    pango_layout_get_extents(_layout.get(), nullptr, &logical);
    _extents = {0, 0, pango_units_to_double(logical.width), pango_units_to_double(logical.height)};
    // Without a width, Pango centres the lines only against the longest one, so the whole block is
    // moved here. In a room of 96, text 50 wide starts at 23; text wider than the room starts at 0
    // and runs over on the right.
    if (room && centered && !wraps) {
        _indent = std::max(0.0, (*room - width()) / 2);
    }
}

int TextLayout::missingGlyphs() const {
    return pango_layout_get_unknown_glyphs_count(_layout.get());
}

void TextLayout::trace(cairo_t* context) const {
    cairo_move_to(context, _indent, 0);
    pango_cairo_layout_path(context, _layout.get());
}

} // namespace runtime
