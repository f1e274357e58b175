#pragma once

#include "runtime/display/TextField.h"
#include "varnholt/escapes/Scripting.h"

namespace varnholt {

/// The guide's dialogue box. A skin gives it its pictures, its text formats and its layout.
class Actor : public runtime::Sprite {
public:
    Actor();

    const std::string& line() const { return _dialogText.text(); }
    void setLine(std::string line) { _dialogText.setText(std::move(line)); }
    /// Whether the continue label shows.
    bool tapToContinue() const { return _dialogContinue.visible(); }
    void setTapToContinue(bool shown) { _dialogContinue.setVisible(shown); }

    /// Shows the box with a translated line, which stays until the next one. `onComplete` runs on the next tap on the
    /// box or, without `tapToContinue`, at once.
    void deliverLine(std::string line, bool tapToContinue, Action onComplete = {});
    /// Whether a line waits for a tap.
    bool isWaiting() const { return !_waits.empty(); }
    void simulateClick();
    /// The panel, which is what takes the taps.
    runtime::Sprite& background() const { return _dialogBackground; }

    /// Once for a tap that ends waiting lines, however many, and before they complete.
    runtime::Signal<> actorClicked;

private:
    void onClick();

    runtime::Sprite& _dialogBackground;
    runtime::TextField& _dialogText;
    runtime::TextField& _dialogContinue;
    std::vector<Action> _waits;
};

} // namespace varnholt
