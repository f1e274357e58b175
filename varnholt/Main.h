#pragma once

#include "varnholt/menu/Menu.h"
#include "varnholt/util/BuildSettings.h"

namespace varnholt {

/// The game. Making one starts every process-wide service afresh, and putting it on the stage starts the game. Only one
/// exists at a time, inside a runtime.
class Main : public runtime::Sprite {
public:
    /// Throws when the settings name no store.
    explicit Main(const BuildSettings& settings, const runtime::Extensions& extensions = {});
    /// Lets go of the live room, the kept libraries and the store's services.
    ~Main() override;

    Menu& menu() const { return *_menu; }

private:
    Menu* _menu = nullptr;
};

} // namespace varnholt
