#pragma once

// Pictures of the scenes of the live room, each as it would be on top, and the sheets of what a step has changed in
// them. See the commands `view` and `sheet` in docs/playtest.md.
//
// Nothing here taps, sends a message, or switches, moves or reparents an object: a picture of a scene is drawn from its
// content alone, at the place that the top scene takes, so the room, its stack and its record stay as they are.

#include "runtime/Runtime.h"
#include "varnholt/escapes/Room.h"

#include <filesystem>
#include <map>
#include <optional>

namespace playtest {

/// A scene of the room that the player can see: all but the first, which holds the items.
std::vector<varnholt::IDocument*> viewsOf(const varnholt::Room& room);

/// From a scene's units to the window's pixels while the scene is on top, and the part of the window that its canvas
/// covers.
struct ViewPlacement {
    runtime::Matrix matrix;
    runtime::Rect area;
};

ViewPlacement placeView(const varnholt::Room& room, runtime::Size window);

/// The scene as it would be on top, without the bar, the column and the guide, on a window of that size.
runtime::Image drawView(const varnholt::Room& room, const varnholt::IDocument& scene, runtime::Size window);

/// The smallest rectangle of pixels in which two pictures of the same size differ; none when they are alike.
std::optional<runtime::Rect> changedArea(const runtime::Image& before, const runtime::Image& after);

/// Draws every view of the live room after each step, and makes a sheet of those that the step has changed.
class ViewSweep {
public:
    /// The width of each view on a sheet.
    static constexpr int VIEW_WIDTH = 640;

    /// Draws the views and compares each with what the last step drew of the scene of that name. When any differs,
    /// writes the sheet under the title and answers its line of the index; otherwise writes nothing. The first step
    /// in a room compares with nothing, so that its sheet shows the room as it starts.
    std::optional<std::string> step(const varnholt::Room& room, runtime::Size window, const std::filesystem::path& file,
                                    const std::string& title);

private:
    /// One view as the last step left it.
    struct View {
        const varnholt::IDocument* scene = nullptr;
        runtime::Lifetime::Watch lifetime;
        /// Kept from step to step, since it redraws only what has changed.
        std::unique_ptr<runtime::OffscreenView> screen;
        std::shared_ptr<const runtime::Image> picture;
    };

    /// One view as this step draws it.
    struct Tile {
        std::string scene;
        std::shared_ptr<const runtime::Image> picture;
        /// In the picture's pixels; the whole picture for a scene not seen before.
        std::optional<runtime::Rect> changed;
        std::vector<std::string> reasons;
        /// Though it shows what the step has switched.
        bool isUnchanged = false;
    };

    Tile draw(const varnholt::Room& room, const varnholt::IDocument& scene);

    static std::map<std::string, bool> objectStates(const varnholt::Room& room);

    /// The stack from the top down, then every other view that shows what the step has changed, in scene order.
    static std::vector<Tile> chooseTiles(const varnholt::Room& room, std::vector<Tile> drawn,
                                         const std::vector<std::string>& switchedOn,
                                         const std::vector<std::string>& switchedOff, bool showsAll);

    static runtime::Image composeSheet(const std::string& title, const std::vector<std::string>& subtitle,
                                       const std::vector<Tile>& tiles);

    std::weak_ptr<const runtime::DisplayObject> _room;
    runtime::Size _window;
    std::map<std::string, View> _views;
    std::map<std::string, bool> _objects;
};

} // namespace playtest
