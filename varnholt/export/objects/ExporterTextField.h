#pragma once

#include "varnholt/export/objects/InteractiveSprite.h"

namespace varnholt {

/// An object whose text can change. ExporterSupport draws it again on every `change`.
class ExporterTextField : public InteractiveSprite {
public:
    using InteractiveSprite::InteractiveSprite;

    const std::string& text() const { return _text; }
    void setText(std::string text) {
        if (text != _text) {
            _text = std::move(text);
            change.emit();
        }
    }

    runtime::Signal<> change;

private:
    std::string _text;
};

} // namespace varnholt
