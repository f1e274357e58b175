/*
 * Turns a room into plain text, either as a snapshot to compare or as tables to read. Names are
 * gathered by one helper for the state lines and the held items alike, and positions and angles
 * are normalised before they are printed. The state lists only enabled objects, while the object
 * and echo tables include what is off, one tab-separated row each. Rows follow the order of the
 * room's scenes.
 */
#include "tools/playtest/RoomReport.h"

#include "runtime/display/Shape.h"
#include "varnholt/escapes/Inventory.h"
#include "varnholt/escapes/SceneStack.h"

#include <fmt/format.h>

#include <cmath>

namespace playtest {

using varnholt::InteractiveSprite;
using varnholt::Room;

namespace {

template <typename Objects>
std::vector<std::string> namesOf(const Objects& objects) {
    std::vector<std::string> names;
    for (const runtime::DisplayObject& object : objects) {
        names.push_back(object.name());
    }
    return names;
}

// Each name brings its own leading space, so an empty list leaves the label alone on its line.
std::string listLine(std::string label, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        label += " " + name;
    }
    return label + "\n";
}

/// To two decimals and never "-0", so that equal states print alike however they were reached.
double rounded(double value) {
    return std::round(value * 100) / 100 + 0.0;
}

// Rounds before taking the remainder, so that 359.996 becomes 360 and then 0. The smallest
// negative remainder is thus -0.01, which turns into 359.99 and never into 360. The second
// rounding clears the noise of fmod and the "-0" that -360 leaves.
double withinOneTurn(double degrees) {
    const double turned = std::fmod(rounded(degrees), 360);
    return rounded(turned < 0 ? turned + 360 : turned);
}

} // namespace

const char* kindOf(const InteractiveSprite& object) {
    if (object.isDummy()) {
        return "dummy";
    }
    const auto& content = object.children();
    // An object without children counts as a bitmap; otherwise the first child alone decides.
    return !content.empty() && dynamic_cast<const runtime::Shape*>(content.front().get()) ? "area" : "bitmap";
}

std::vector<std::string> heldItems(const Room& room) {
    return namesOf(room.inventory().items());
}

std::string reportRecord(const Room& room) {
    // The format applies to each joined value, two hex digits apiece: 1, 15 and 255 give "010fff".
    return fmt::format("{:02x}\n", fmt::join(room.replay(), ""));
}

std::string reportState(const Room& room) {
    const InteractiveSprite* selected = room.inventory().selectedItem();
    std::string text = listLine("scenes", namesOf(room.sceneStack().scenes())) + listLine("holding", heldItems(room)) +
                       listLine("selected", {selected ? selected->name() : "-"});
    for (const auto& scene : room.scenes()) {
        for (const InteractiveSprite& object : scene->allObjects()) {
            if (object.enabled()) {
                text += fmt::format("on {}.{} {} {} {}\n", scene->name(), object.name(), rounded(object.x()),
                                    rounded(object.y()), withinOneTurn(object.rotation()));
            }
        }
    }
    return text;
}

std::string reportObjects(const Room& room) {
    std::string text;
    int sceneIndex = 0;
    for (const auto& scene : room.scenes()) {
        const varnholt::Sprites shared = scene->sharedSprites();
        for (const InteractiveSprite& object : scene->allObjects()) {
            // The cast gives null both for no parent and for one that is not an InteractiveSprite,
            // and either prints as "-".
            const auto* parent = dynamic_cast<const InteractiveSprite*>(object.parent());
            text += fmt::format("{}\t{}\t{}\t{}\t{}\t{:d}\t{:d}\t{:d}\t{}\t{:d}\n", sceneIndex, scene->name(),
                                object.index(), object.name(), kindOf(object), object.enabled(), object.interactive(),
                                object.isCorrect(), parent ? parent->name() : "-", shared.contains(object));
        }
        // Scenes without objects are counted too, so the number matches the place in
        // room.scenes().
        ++sceneIndex;
    }
    return text;
}

std::string reportEchoes(const Room& room) {
    std::string text;
    for (const auto& scene : room.scenes()) {
        for (const varnholt::Echo& echo : scene->echoes()) {
            text += fmt::format("{}\t{}\t{}\t{}\t{:d}\n", scene->name(), echo.name(), echo.object(),
                                echo.whileOn() ? "on" : "off", echo.visible());
        }
    }
    return text;
}

} // namespace playtest
