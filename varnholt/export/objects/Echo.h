#pragma once

#include "runtime/display/Sprite.h"

#include <memory>
#include <string>

namespace varnholt {

/// A picture that shows the state of an object of the same room, so that a view agrees with the close-up in which the
/// object is switched. It is in no document's allObjects, takes no taps and sends no message, so it changes nothing
/// that is saved or heard. The room hands it to its object, which then switches it with itself.
class Echo : public runtime::Sprite {
public:
    /// `object` is "Document.object".
    Echo(std::string name, std::string object, bool whileOn);

    const std::string& object() const { return _object; }
    /// Shown while the object is on; otherwise while it is off.
    bool whileOn() const { return _whileOn; }
    double startAlpha() const { return _startAlpha; }

    /// The alpha that it has while it is shown.
    void setStartAlpha(double alpha);
    /// Takes the object's new state as the object does, faded or not.
    void follow(bool objectEnabled, bool animated);

private:
    std::string _object;
    bool _whileOn;
    bool _shown = false;
    double _startAlpha = 1;
    /// Empty, so that the picture is no content for the pointer: whatever lies below, its container included, takes
    /// the taps as it would without it.
    std::shared_ptr<runtime::Sprite> _hitArea = std::make_shared<runtime::Sprite>();
};

} // namespace varnholt
