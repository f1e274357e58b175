#pragma once

#include "documents/screens.h"

namespace varnholt {

/// A room's picture, number and marks. The document is a child of its own, so that its grey look and the highlight of
/// the button never replace each other.
class LevelButton : public runtime::Sprite {
public:
    enum class State { Available, Finished, Disabled };

    explicit LevelButton(PackagePtr menuPackage);

    int level() const { return _level; }
    void setLevel(int level);
    State state() const { return _state; }
    void setState(State state);
    bool video() const { return _levelButtonView.video.visible(); }
    void setVideo(bool shown) { _levelButtonView.video.setVisible(shown); }

private:
    LevelButtonView& _levelButtonView;
    int _level = -1;
    State _state = State::Available;
};

} // namespace varnholt
