/*
 * Draws the captions and help texts of documents, in styles registered by name with
 * ExporterSupport. init binds each name to a renderer that takes a text and the size of its box.
 * The renderers share the translation step but fit their text differently: captions shrink to the
 * width, paragraphs wrap.
 */
#include "varnholt/game/GameFonts.h"

#include "runtime/display/TextField.h"
#include "varnholt/export/ExporterSupport.h"
#include "varnholt/language/Language.h"

#include <algorithm>

namespace varnholt {
namespace {

constexpr int BLUR_PASSES = 3;

// Looked up on each drawing, so a text is drawn in the language that is active then; one that is
// no key stays as it is.
std::string tryToTranslate(const std::string& text) {
    const Language& language = Language::shared();
    return language.lineExists(text) ? language.getText(text) : text;
}

/// One line in gold relief, centred in its box and shrunk if it is wider.
ExporterSupport::FontRenderer caption(double size) {
    // The size is copied, as the renderer outlives this call.
    return [size](const std::string& text, double width, double height) {
        auto field = std::make_shared<runtime::TextField>(
            tryToTranslate(text), runtime::TextFormat{.font = "Arial", .size = size, .color = 0xE6A874});
        field->setFilters({
            runtime::BevelFilter{.distance = 5,
                                 .angle = 90,
                                 .highlight = 0xF8E0BE,
                                 .shadow = 0xF8E0BE,
                                 .blur = 5,
                                 .quality = BLUR_PASSES},
            runtime::GlowFilter{.color = 0xFFFFFF, .blur = 1, .quality = BLUR_PASSES},
            runtime::DropShadowFilter{
                .distance = 3, .angle = 90, .alpha = 0.25, .blur = 5, .strength = 1.5, .quality = BLUR_PASSES},
        });
        // Only the width counts, and a narrow text isn't enlarged: 300 in a box of 200 gives 2/3,
        // 100 gives 1. The position comes after the scale because it is worked out from the
        // shrunken size.
        field->setScale(std::min(1.0, width / field->width()));
        field->setPosition({(width - field->width()) / 2, (height - field->height()) / 2});
        return field;
    };
}

/// Wrapped lines of ink, centred in their box.
std::shared_ptr<runtime::DisplayObject> paragraph(const std::string& text, double width, double height) {
    auto field = std::make_shared<runtime::TextField>(
        tryToTranslate(text),
        runtime::TextFormat{.font = "Georgia", .size = 30, .align = runtime::TextAlign::Center, .wordWrap = true});
    field->setBox(width, height);
    field->setFilters(
        {runtime::GlowFilter{.color = 0xFFFFFF, .alpha = 0.5, .blur = 2, .strength = 2, .quality = BLUR_PASSES}});
    // A text taller than its box isn't shrunk: 240 in 200 gives -20, so it runs over equally at
    // both ends.
    field->setY((height - field->textHeight()) / 2);
    return field;
}

} // namespace

void GameFonts::init() {
    ExporterSupport::registerFont("feature_big", caption(32));
    ExporterSupport::registerFont("feature", caption(28));
    ExporterSupport::registerFont("button_big", caption(40));
    ExporterSupport::registerFont("button", caption(28));
    ExporterSupport::registerFont("button_small", caption(22));
    ExporterSupport::registerFont("button_mini", caption(14));
    ExporterSupport::registerFont("help", paragraph);
}

} // namespace varnholt
