#pragma once

#include "documents/screens.h"
#include "varnholt/menu/ViewManager.h"

namespace varnholt {

/// What the two options screens share: the three switches, which act and are saved at once, and the ways to help.
class Options : public Screen<OptionsScreen> {
protected:
    explicit Options(Menu& menu);

private:
    void registerSwitch(InteractiveSprite& button, InteractiveSprite& check, bool (*isOn)(), void (*setOn)(bool),
                        void (*apply)());
};

} // namespace varnholt
