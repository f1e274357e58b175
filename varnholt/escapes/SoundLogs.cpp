/*
 * Shows gameplay messages as a column of lines, newest on top, and keeps their texts apart for
 * copying. add moves the present lines down before it puts in the new one, then drops the oldest
 * if there are too many. Hovering over a line's tag brightens the line.
 */
#include "varnholt/escapes/SoundLogs.h"

#include "runtime/Runtime.h"
#include "runtime/display/TextField.h"
#include "varnholt/util/Quad.h"

#include <fmt/format.h>

namespace varnholt {
namespace {

constexpr double LINE_WIDTH = 300;
constexpr double LINE_HEIGHT = 30;
constexpr double DIMMED = 0.5;
constexpr double COPY_FEEDBACK_SECONDS = 0.2;

class SoundLogLine : public runtime::Sprite {
public:
    SoundLogLine(const std::string& text, bool matched) {
        setPointerEnabled(false);
        emplaceChild<Quad>(LINE_WIDTH, LINE_HEIGHT, 0x000000).setAlpha(DIMMED);
        const runtime::TextFormat format{.font = "Verdana", .size = 12, .color = matched ? 0x44FF44U : 0xFFFFFFU};
        emplaceChild<runtime::TextField>(text, format).setPosition({44, 4});

        auto& tag = emplaceChild<runtime::Shape>();
        tag.setPointerEnabled(true);
        tag.setHandCursor(true);
        tag.entered.connect(*this, [this, &tag](const runtime::PointerEvent&) { draw(tag, true); });
        tag.left.connect(*this, [this, &tag](const runtime::PointerEvent&) { draw(tag, false); });
        // The text is captured by value, because the constructor's parameter may be gone when the
        // tag is tapped.
        tag.released.connect([&tag, text](const runtime::PointerEvent&) {
            runtime::device().setClipboardText(text);
            tag.setAlpha(DIMMED);
            runtime::timers().after(tag, COPY_FEEDBACK_SECONDS, [&tag] { tag.setAlpha(1); });
        });
        draw(tag, false);
    }

private:
    // Changes the alpha of the whole line, not just the tag. The old circles are cleared first, or
    // the smaller centre would be drawn over the larger one and the ring would not widen again.
    void draw(runtime::Shape& tag, bool hovered) {
        constexpr runtime::Point CENTER{15, 15};
        setAlpha(hovered ? 1 : DIMMED);
        tag.clear();
        tag.fillCircle(CENTER, 8, 0xFFFFFF);
        tag.fillCircle(CENTER, hovered ? 6 : 4, 0x333333);
    }
};

} // namespace

SoundLogs::SoundLogs() {
    setPointerEnabled(false);
}

void SoundLogs::add(const std::string& text, bool matched) {
    _history.push_back(text);
    for (const auto& line : children()) {
        line->setY(line->y() + LINE_HEIGHT);
    }
    emplaceChild<SoundLogLine>(text, matched);
    // The front child is the one added first, and so the lowest line. The fifteenth message pushes
    // it out, but its text stays in _history.
    if (children().size() > SOUND_LINES) {
        children().front()->removeFromParent();
    }
}

void SoundLogs::copySoundLog() const {
    runtime::device().setClipboardText(fmt::format("{}", fmt::join(_history, "\n")));
}

} // namespace varnholt
