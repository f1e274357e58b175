/*
 * Finds the objects that scripts name and the points at which a tap reaches them. A path is split
 * into document and object; the document is sought among the live room's scenes first and on
 * display second. findTapPoint and whyUnreachable work from the same tappable region, so the
 * second can explain why the first came back empty. Both ask the stage as it is now, so an answer
 * may no longer hold once the game has moved on.
 */
#include "tools/playtest/Objects.h"

#include "runtime/Runtime.h"
#include "tools/playtest/Script.h"
#include "varnholt/game/GameSkin.h"
#include "varnholt/menu/MenuLayout.h"
#include "varnholt/view/level/LevelSelect.h"

#include <algorithm>
#include <cmath>

namespace playtest {

using runtime::DisplayObject;
using runtime::Point;
using runtime::Rect;

namespace {

/// The topmost document of that name.
varnholt::IDocument* findOnDisplay(const runtime::Sprite& parent, const std::string& name) {
    // Later children lie above earlier ones, so the last match wins. A branch without a match
    // leaves the earlier find in place, and a matching document is not searched any further.
    varnholt::IDocument* topmost = nullptr;
    for (const auto& child : parent.children()) {
        if (auto* document = dynamic_cast<varnholt::IDocument*>(child.get()); document && document->name() == name) {
            topmost = document;
        } else if (const auto* sprite = dynamic_cast<const runtime::Sprite*>(child.get())) {
            auto* inside = findOnDisplay(*sprite, name);
            topmost = inside ? inside : topmost;
        }
    }
    return topmost;
}

varnholt::IDocument* findScene(const std::string& name) {
    if (const varnholt::Room* room = varnholt::LevelSelect::currentRoom()) {
        for (const auto& scene : room->scenes()) {
            if (scene->name() == name) {
                return scene.get();
            }
        }
    }
    return nullptr;
}

// A scene of the live room is found even while it isn't on display, and goes before a displayed
// document of the same name.
varnholt::IDocument& findDocument(const varnholt::Menu& menu, const std::string& name) {
    if (auto* scene = findScene(name)) {
        return *scene;
    }
    if (auto* document = findOnDisplay(menu, name)) {
        return *document;
    }
    fail("{} is neither on display nor a scene of the live room", name);
}

/// The part of the object's region in which a finger can land.
Rect tappableRegion(const DisplayObject& object) {
    const DisplayObject* content = object.hitArea() ? object.hitArea() : &object;
    Rect region = content->localBounds();
    // Each round carries the region from an object's own coordinates into its parent's, so it ends
    // up in those of the stage. When a hit area stands in for the object, the climb starts from
    // the hit area's own transform.
    for (; content; content = content->parent()) {
        region = content->transform().map(region);
    }
    Rect aboveAds = varnholt::MenuLayout::frame();
    // Only the height shrinks, so the band is taken off the bottom.
    aboveAds.height -= varnholt::GameSkin::calculateAdsSize();
    return region.intersected(aboveAds);
}

/// The pixels of the region on a grid through its middle, the nearest to that first.
std::vector<Point> gridPoints(const Rect& region, int step) {
    const Point middle{std::floor(region.center().x), std::floor(region.center().y)};
    // The extra column and row make the grid reach past the edges, and contains drops what is too
    // much. For a region from 0 to 40 and a step of 16, columns is 2: the grid has -12, 4, 20, 36
    // and 52, of which 4, 20 and 36 stay.
    const int columns = static_cast<int>(region.width / 2 / step) + 1;
    const int rows = static_cast<int>(region.height / 2 / step) + 1;
    std::vector<Point> points;
    for (int row = -rows; row <= rows; ++row) {
        for (int column = -columns; column <= columns; ++column) {
            if (const Point point{middle.x + column * step, middle.y + row * step}; region.contains(point)) {
                points.push_back(point);
            }
        }
    }
    // Squares order the points just as distances would. Being stable, the sort leaves equally
    // distant points in row order, so the same region always gives the same sequence.
    std::ranges::stable_sort(points, {}, [middle](Point point) {
        return (point.x - middle.x) * (point.x - middle.x) + (point.y - middle.y) * (point.y - middle.y);
    });
    return points;
}

// Climbs until something can be named: an unnamed object is described by its parent, and an object
// without a parent counts as nothing.
std::string describe(const DisplayObject& object) {
    if (const auto* sprite = dynamic_cast<const varnholt::InteractiveSprite*>(&object)) {
        return sprite->documentName() + "." + sprite->name();
    }
    if (!object.parent()) {
        return "nothing";
    }
    if (dynamic_cast<const varnholt::IDocument*>(&object) || object.name().starts_with('#')) {
        return object.name();
    }
    const std::string parent = describe(*object.parent());
    return object.name().empty() ? parent : parent + "." + object.name();
}

} // namespace

varnholt::Room& liveRoom() {
    varnholt::Room* room = varnholt::LevelSelect::currentRoom();
    if (!room) {
        fail("no room has been started");
    }
    return *room;
}

DisplayObject& findObject(const varnholt::Menu& menu, const std::string& path) {
    // Only the first dot separates, so "Doc.a.b" means the object "a.b" of "Doc".
    const auto dot = path.find('.');
    if (dot == std::string::npos) {
        fail("\"{}\" is not of the form Doc.object", path);
    }
    const varnholt::IDocument& document = findDocument(menu, path.substr(0, dot));
    const std::string name = path.substr(dot + 1);
    for (varnholt::InteractiveSprite& object : document.allObjects()) {
        if (object.name() == name) {
            return object;
        }
    }
    // What a screen's controller has added, such as its level buttons.
    if (DisplayObject* added = name.empty() ? nullptr : document.childByName(name)) {
        return *added;
    }
    fail("{} has no object named {}", document.name(), name);
}

bool isOn(const DisplayObject& object) {
    const auto* sprite = dynamic_cast<const varnholt::InteractiveSprite*>(&object);
    // Objects of the live room's scenes are judged by their enabled state, everything else by its
    // visibility.
    return sprite && findScene(sprite->documentName()) ? sprite->enabled() : object.visible();
}

// An object counts as being within itself.
bool isWithin(const DisplayObject& object, const DisplayObject& ancestor) {
    return &object == &ancestor || (object.parent() && isWithin(*object.parent(), ancestor));
}

std::optional<Point> findTapPoint(DisplayObject& object) {
    const Rect region = tappableRegion(object);
    if (!object.isShowing() || region.isEmpty()) {
        return std::nullopt;
    }
    // A tap on a child reaches the object too, but may do something of its own as well, so it is the second choice.
    std::optional<Point> onChild;
    // Coarse grids come first because each point costs a lookup on the stage. If a label covers a
    // button's middle, that point is remembered, but a point 16 pixels away that reaches the
    // button itself still wins. Finer grids are tried only while not even a child has been hit.
    for (const int step : {16, 4, 1}) {
        for (const Point point : gridPoints(region, step)) {
            const DisplayObject& reached = runtime::stage().objectAt(point);
            if (&reached == &object) {
                return point;
            }
            // The points come nearest first, so the first one on a child is also the closest to
            // the middle on this grid.
            if (!onChild && isWithin(reached, object)) {
                onChild = point;
            }
        }
        if (onChild) {
            break;
        }
    }
    return onChild;
}

// Goes from the broadest reason to the narrowest, so the last line is reached only by an object
// that is showing and has a region to tap.
std::string whyUnreachable(DisplayObject& object) {
    if (!object.isOnStage()) {
        return "it is not on display";
    }
    if (!object.isShowing()) {
        return "it is hidden";
    }
    const Rect region = tappableRegion(object);
    if (region.isEmpty()) {
        return "no part of it lies in the window above the ad band";
    }
    return "a tap on its middle reaches " + describe(runtime::stage().objectAt(region.center()));
}

} // namespace playtest
