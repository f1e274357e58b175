/*
 * Shows the guide's lines and collects the callbacks of those that wait for a tap. deliverLine
 * queues a callback or runs it at once; a release on the panel, real or simulated, reaches
 * onClick, which empties the queue, hides the continue label, emits actorClicked and runs the
 * callbacks in the order they were queued.
 */
#include "varnholt/escapes/Actor.h"

#include "varnholt/util/Utility.h"

#include <utility>

namespace varnholt {

Actor::Actor()
    : Sprite("#actor"), _dialogBackground(emplaceChild<Sprite>("background")),
      _dialogText(_dialogBackground.emplaceChild<runtime::TextField>()),
      _dialogContinue(_dialogBackground.emplaceChild<runtime::TextField>()) {
    setPointerEnabled(false);
    _dialogText.setName("dialogText");
    _dialogContinue.setName("dialogContinue");
    _dialogBackground.setHandCursor(true);
    // The text fields lie inside the panel, and a tap on them has to count as a tap on the panel.
    _dialogBackground.setPointerChildren(false);
    _dialogBackground.released.connect(*this, [this](const runtime::PointerEvent&) { onClick(); });
    emplaceChild<Sprite>("portrait").setPointerEnabled(false);
}

void Actor::deliverLine(std::string line, bool tapToContinue, Action onComplete) {
    setTapToContinue(tapToContinue);
    setVisible(true);
    setLine(std::move(line));
    if (tapToContinue) {
        _waits.push_back(std::move(onComplete));
    } else {
        Utility::execute(onComplete);
    }
}

void Actor::simulateClick() {
    _dialogBackground.dispatch(runtime::PointerAction::Release);
}

void Actor::onClick() {
    if (!isWaiting()) {
        return;
    }
    // A line that one of these starts waits for a tap of its own.
    const auto ended = std::exchange(_waits, {});
    // Comes before the callbacks, as one that delivers a new line may show the label again.
    setTapToContinue(false);
    actorClicked.emit();
    for (const Action& onComplete : ended) {
        Utility::execute(onComplete);
    }
}

} // namespace varnholt
