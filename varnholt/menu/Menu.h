#pragma once

#include "runtime/display/Stage.h"
#include "runtime/extensions/Extensions.h"
#include "varnholt/util/Quad.h"
#include "varnholt/util/packageFormats/IPackage.h"

#include <functional>
#include <memory>
#include <string>

namespace varnholt {

class Actor;
class Room;

/// The root view: the three display layers and the band over the ad area. Reaching the stage starts the game.
class Menu : public runtime::Sprite {
public:
    /// What the root needs from the screens, which are built on it.
    struct Screens {
        /// The first cover of a run fades in.
        std::function<std::shared_ptr<runtime::Sprite>(Menu& menu, bool isFirst)> createCover;
        /// Null while no room has been started.
        std::function<Room*()> currentRoom;
    };

    Menu(Screens screens, runtime::Extensions extensions);

    /// Bottom to top. Only the menu layer is scaled and clipped; the other two work in screen pixels.
    runtime::Sprite& viewGame() const { return _viewGame; }
    runtime::Sprite& viewMenu() const { return _viewMenu; }
    runtime::Sprite& viewOverlay() const { return _viewOverlay; }
    /// Null when the data directory holds no menu package that can be read: the screens then have texts only.
    const PackagePtr& menuPackage() const { return _package; }
    const runtime::Extensions& extensions() const { return _extensions; }

    /// Empties the three layers.
    void removeAllViews();
    /// Fits the layers, the live room and the ads to the screen.
    void syncLayout(bool refreshValues = true);

    /// The guide's box saying `text`, for a screen to add. It keeps to the bottom-right corner of the screen.
    static std::shared_ptr<Actor> showActor(const std::string& text);

private:
    void startup();
    void startSound();
    void loadPackage();
    void onContentReady();
    void onKeyDown(runtime::KeyEvent& event);
    bool isCoverOnTop() const;

    Screens _screens;
    runtime::Extensions _extensions;
    runtime::Sprite& _viewGame;
    runtime::Sprite& _viewMenu;
    runtime::Sprite& _viewOverlay;
    Quad& _adsOverlay;
    PackagePtr _package;
    bool _isContentReady = false;
};

} // namespace varnholt
