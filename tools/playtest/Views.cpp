/*
 * Draws the scenes of a room off screen and reports how they differ from one step to the next. A
 * step draws each view at a common width, compares it with the picture kept under the scene's
 * name, and compares the enabled states of the objects with those of the last step. If a picture
 * differs, the tiles worth showing are chosen, laid out on a sheet and written as a PNG, and a
 * line for the index is returned. The kept pictures and states hold for one room and one window
 * size; a change of either starts afresh.
 */
#include "tools/playtest/Views.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"
#include "tools/playtest/RoomReport.h"
#include "varnholt/core/Configuration.h"
#include "varnholt/escapes/SceneStack.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace playtest {

// Entry i is scene i + 1 of the room, an order that step and chooseTiles rely on to pair views
// with tiles. The pointers are borrowed from the room. A room with one scene or none gives an
// empty list.
std::vector<varnholt::IDocument*> viewsOf(const varnholt::Room& room) {
    std::vector<varnholt::IDocument*> views;
    for (std::size_t index = 1; index < room.scenes().size(); ++index) {
        views.push_back(room.scenes()[index].get());
    }
    return views;
}

ViewPlacement placeView(const varnholt::Room& room, runtime::Size window) {
    // Every scene lies in the stack's container, at the full view while on top, and a zoom over its veil alike.
    const runtime::DisplayObject* container = room.sceneStack().childByName("container");
    // Without a container, one unit of the scene counts as one pixel of the window.
    const runtime::Matrix matrix = container ? container->globalTransform() : runtime::Matrix{};
    const runtime::Rect windowArea{0, 0, 1.0 * window.width, 1.0 * window.height};
    const runtime::Rect canvas{0, 0, 1.0 * varnholt::Configuration::contentWidth,
                               1.0 * varnholt::Configuration::contentHeight};
    // Only the area is cut to the window; the matrix still maps the whole canvas.
    return {matrix, matrix.map(canvas).intersected(windowArea)};
}

runtime::Image drawView(const varnholt::Room& room, const varnholt::IDocument& scene, runtime::Size window) {
    return runtime::OffscreenView(window).draw(scene, placeView(room, window).matrix);
}

std::optional<runtime::Rect> changedArea(const runtime::Image& before, const runtime::Image& after) {
    const runtime::Size size = after.size();
    if (before.size() != size) {
        // Pictures of different sizes have no pixels to pair, so the whole of the later one counts
        // as changed.
        return runtime::Rect{0, 0, 1.0 * size.width, 1.0 * size.height};
    }
    int left = size.width;
    int top = size.height;
    // Stays at -1 until a differing pixel is found, which is how the end of the method tells that
    // the pictures are alike.
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < size.height; ++y) {
        const auto* one = &before.at(0, y);
        const auto* other = &after.at(0, y);
        // An equal row is passed over whole, so top and bottom move only for rows that differ.
        if (std::equal(one, one + size.width, other)) {
            continue;
        }
        top = std::min(top, y);
        bottom = y;
        for (int x = 0; x < size.width; ++x) {
            if (one[x] != other[x]) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    if (right < 0) {
        return std::nullopt;
    }
    // The edges are inclusive, hence the + 1: differing pixels at (3, 5) and (7, 6) give x 3, y 5,
    // width 5 and height 2.
    return runtime::Rect{1.0 * left, 1.0 * top, 1.0 * (right - left + 1), 1.0 * (bottom - top + 1)};
}

std::optional<std::string> ViewSweep::step(const varnholt::Room& room, runtime::Size window,
                                           const std::filesystem::path& file, const std::string& title) {
    // The weak pointer locks to null once the last room is gone, so a new room at the same address
    // is not taken for the old one. On the first step it is null as well.
    const bool isNewRoom = _room.lock().get() != &room || _window != window;
    if (isNewRoom) {
        _room = room.weak_from_this();
        // Set before the views are drawn, because draw reads the window from here.
        _window = window;
        _views.clear();
        _objects.clear();
    }

    std::vector<Tile> drawn;
    for (varnholt::IDocument* scene : viewsOf(room)) {
        drawn.push_back(draw(room, *scene));
    }
    const std::map<std::string, bool> objects = objectStates(room);
    std::vector<std::string> switchedOn;
    std::vector<std::string> switchedOff;
    for (const auto& [name, isOn] : objects) {
        // Only an object known from the last step can count as switched. After a reset none is
        // known, so both lists stay empty.
        if (const auto last = _objects.find(name); !isNewRoom && last != _objects.end() && last->second != isOn) {
            (isOn ? switchedOn : switchedOff).push_back(name);
        }
    }
    // Stored before the early return, so the next step compares with this one whether or not a
    // sheet is written.
    _objects = objects;
    if (std::ranges::none_of(drawn, [](const Tile& tile) { return tile.changed.has_value(); })) {
        return std::nullopt;
    }

    // At least one tile has changed by now, and chooseTiles keeps such a tile, so composeSheet
    // gets a list that is not empty.
    const std::vector<Tile> shown = chooseTiles(room, std::move(drawn), switchedOn, switchedOff, isNewRoom);
    const std::vector<std::string> subtitle = {
        switchedOn.empty() ? "" : fmt::format("switched on: {}", fmt::join(switchedOn, "  ")),
        switchedOff.empty() ? "" : fmt::format("switched off: {}", fmt::join(switchedOff, "  ")),
    };
    runtime::writePng(composeSheet(title, subtitle, shown), file);

    std::vector<std::string> switched;
    switched.reserve(switchedOn.size() + switchedOff.size());
    for (const std::string& name : switchedOn) {
        switched.push_back("+" + name);
    }
    for (const std::string& name : switchedOff) {
        switched.push_back("-" + name);
    }
    std::vector<std::string> names(shown.size());
    std::ranges::transform(shown, names.begin(), &Tile::scene);
    std::vector<std::string> unchanged;
    for (const Tile& tile : shown) {
        if (tile.isUnchanged) {
            unchanged.push_back(tile.scene);
        }
    }
    // An empty list becomes "-", so that the line keeps its five columns.
    const auto listed = [](const std::vector<std::string>& words) {
        return words.empty() ? std::string("-") : fmt::format("{}", fmt::join(words, " "));
    };
    return fmt::format("{}\t{}\t{}\t{}\t{}\n", file.filename().string(), title, listed(switched), listed(names),
                       listed(unchanged));
}

ViewSweep::Tile ViewSweep::draw(const varnholt::Room& room, const varnholt::IDocument& scene) {
    const ViewPlacement placement = placeView(room, _window);
    // Fits the visible part to the common width: an area of 1280 by 720 gives a scale of 0.5 and a
    // picture of 640 by 360. The lower bounds of 1 avoid a division by zero and a picture without
    // height.
    const double scale = VIEW_WIDTH / std::max(placement.area.width, 1.0);
    const runtime::Size size{VIEW_WIDTH, std::max(1, static_cast<int>(std::lround(placement.area.height * scale)))};
    View& view = _views[scene.name()];
    // A scene may be replaced by another of the same name, even at the same address, which the
    // expired watch reveals. The screen is then made anew, but the kept picture stays, so the new
    // scene is still compared with the old one's last picture.
    if (!view.screen || view.lifetime.expired() || view.scene != &scene) {
        view.scene = &scene;
        view.lifetime = scene.watch();
        view.screen = std::make_unique<runtime::OffscreenView>(size);
    }
    // Works from right to left: scene to window, then the area's corner to the origin, then the
    // scale. With an area 1280 wide that starts at x 100, window pixel 740 lands at (740 - 100) *
    // 0.5 = 320.
    const runtime::Matrix fitted = runtime::Matrix{.a = scale, .d = scale} *
                                   runtime::Matrix{.tx = -placement.area.x, .ty = -placement.area.y} * placement.matrix;
    auto picture = std::make_shared<const runtime::Image>(view.screen->draw(scene, fitted));
    Tile tile{scene.name(), picture, {}, {}};
    // The comparison has to come before the kept picture is replaced below. With no kept picture,
    // the whole view counts as changed.
    tile.changed =
        view.picture ? changedArea(*view.picture, *picture) : runtime::Rect{0, 0, 1.0 * size.width, 1.0 * size.height};
    view.picture = std::move(picture);
    return tile;
}

std::map<std::string, bool> ViewSweep::objectStates(const varnholt::Room& room) {
    std::map<std::string, bool> states;
    for (const auto& scene : room.scenes()) {
        for (const varnholt::InteractiveSprite& object : scene->allObjects()) {
            // The first scene is included here although it is no view, so switched items are
            // reported too. The key "Scene.object" is the form in which echoes name their objects.
            states[scene->name() + "." + object.name()] = object.enabled();
        }
    }
    return states;
}

std::vector<ViewSweep::Tile> ViewSweep::chooseTiles(const varnholt::Room& room, std::vector<Tile> drawn,
                                                    const std::vector<std::string>& switchedOn,
                                                    const std::vector<std::string>& switchedOff, bool showsAll) {
    std::set<std::string> switched(switchedOn.begin(), switchedOn.end());
    switched.insert(switchedOff.begin(), switchedOff.end());
    std::set<std::string> switchedNames;
    for (const std::string& path : switched) {
        // Drops the scene and its dot, since a shared sprite is matched by its own name across
        // scenes.
        switchedNames.insert(path.substr(path.find('.') + 1));
    }

    const auto stack = room.sceneStack().scenes();
    const auto views = viewsOf(room);
    for (std::size_t index = 0; index < views.size(); ++index) {
        const varnholt::IDocument& scene = *views[index];
        Tile& tile = drawn[index];
        if (const auto position = stack.indexOf(scene)) {
            // The top is the last entry: in a stack of three, position 2 has depth 0 and position
            // 0 has depth 2.
            const std::size_t depth = stack.size() - *position - 1;
            tile.reasons.push_back(depth == 0   ? "on top"
                                   : depth == 1 ? "under the top"
                                                : fmt::format("{} under the top", depth));
        }
        // When everything is shown, each picture counts as changed, and the word would tell
        // nothing.
        if (tile.changed && !showsAll) {
            tile.reasons.emplace_back("changed");
        }
        std::vector<std::string> echoes;
        for (const varnholt::Echo& echo : scene.echoes()) {
            if (switched.contains(echo.object())) {
                echoes.push_back(echo.object());
            }
        }
        std::vector<std::string> switchedHere;
        // A mark that flashes stays on once it has faded out, and shows nothing.
        bool showsASwitch = !echoes.empty();
        for (const varnholt::InteractiveSprite& object : scene.allObjects()) {
            // Areas and dummies are left out, as they have no picture of their own to change the
            // view. The string_view makes this a comparison of text, not of pointers.
            if (std::string_view(kindOf(object)) == "bitmap" && switched.contains(scene.name() + "." + object.name())) {
                switchedHere.push_back(object.name());
                showsASwitch = showsASwitch || !object.enabled() || object.alpha() > 0;
            }
        }
        std::vector<std::string> shares;
        for (const varnholt::InteractiveSprite& object : scene.sharedSprites()) {
            // Names what was switched in another scene under the same name; what was switched here
            // is already listed above.
            if (switchedNames.contains(object.name()) && !switched.contains(scene.name() + "." + object.name())) {
                shares.push_back(object.name());
            }
        }
        // A picture switched here, or an echo of one, ought to have changed the view.
        tile.isUnchanged = !tile.changed && showsASwitch;
        if (tile.isUnchanged) {
            tile.reasons.emplace_back("UNCHANGED");
        }
        for (const auto& [label, names] :
             {std::pair{"switched", switchedHere}, {"echoes", echoes}, {"shares", shares}}) {
            if (!names.empty()) {
                tile.reasons.push_back(fmt::format("{}: {}", label, fmt::join(names, " ")));
            }
        }
    }

    std::vector<Tile> shown;
    // The test comes before the decrement, so the unsigned position runs from the top down to 0
    // without wrapping.
    for (std::size_t position = stack.size(); position-- > 0;) {
        const auto index = std::ranges::find(views, &stack[position]) - views.begin();
        // A stacked scene that is not among the views, such as the first one, gives the end
        // position and is skipped.
        if (index < std::ssize(views)) {
            shown.push_back(drawn[index]);
        }
    }
    for (std::size_t index = 0; index < views.size(); ++index) {
        // Scenes on the stack have been added already, so no view appears twice. The others need a
        // reason unless everything is shown.
        if (!stack.indexOf(*views[index]) && (showsAll || !drawn[index].reasons.empty())) {
            shown.push_back(drawn[index]);
        }
    }
    return shown;
}

runtime::Image ViewSweep::composeSheet(const std::string& title, const std::vector<std::string>& subtitle,
                                       const std::vector<Tile>& tiles) {
    constexpr std::size_t COLUMNS = 3;
    constexpr double MARGIN = 16;
    constexpr double CAPTION = 40;
    constexpr double BORDER = 2;
    constexpr runtime::Color RED = 0xff2020;
    constexpr runtime::Color ORANGE = 0xffa030;
    // Needs at least one tile, since the row and column sums below divide by this.
    const std::size_t columns = std::min(COLUMNS, tiles.size());
    // The tallest picture sets the height of every row, so that the rows line up.
    double tileHeight = 0;
    for (const Tile& tile : tiles) {
        tileHeight = std::max(tileHeight, tile.picture->height());
    }

    // One margin at the left and one after each column: three tiles give 16 + 3 * 656 = 1984
    // pixels, one gives 672.
    const double width = MARGIN + static_cast<double>(columns) * (VIEW_WIDTH + MARGIN);
    runtime::Sprite sheet;
    // Added first so that it lies beneath everything else, but filled last, when the height of the
    // sheet is known.
    auto& backdrop = sheet.emplaceChild<runtime::Shape>();
    // Wrapped within its box, to as many lines as it needs; answers their height.
    const auto addText = [&sheet](const std::string& text, runtime::Rect box, double size, runtime::Color color) {
        auto& field = sheet.emplaceChild<runtime::TextField>(
            text, runtime::TextFormat{.font = "sans", .size = size, .color = color, .wordWrap = true});
        field.setPosition({box.x, box.y});
        field.setBox(box.width, box.height);
        return field.textHeight();
    };
    const auto heading = [&](const std::string& text, double top, double size, runtime::Color color) {
        // An empty line takes no height at all; any other takes its wrapped height and a gap of 2.
        return text.empty() ? 0 : addText(text, {MARGIN, top, width - 2 * MARGIN, 1000}, size, color) + 2;
    };
    double y = MARGIN;
    y += heading(title, y, 22, 0xffffff) + 2;
    for (const std::string& line : subtitle) {
        y += heading(line, y, 15, 0xd0d0d0);
    }
    y += MARGIN / 2;

    for (std::size_t index = 0; index < tiles.size(); ++index) {
        const Tile& tile = tiles[index];
        const std::size_t column = index % columns;
        const std::size_t row = index / columns;
        const double left = MARGIN + static_cast<double>(column) * (VIEW_WIDTH + MARGIN);
        // A row is a caption, a picture and a margin high. With pictures 360 high, the second row
        // starts 416 below the first.
        const double top = y + static_cast<double>(row) * (tileHeight + CAPTION + MARGIN);
        std::vector<std::string> caption{tile.scene};
        caption.insert(caption.end(), tile.reasons.begin(), tile.reasons.end());
        addText(fmt::format("{}", fmt::join(caption, "  ·  ")), {left, top, VIEW_WIDTH, CAPTION}, 13,
                tile.isUnchanged ? ORANGE : 0xffffff);
        sheet.emplaceChild<runtime::Bitmap>(tile.picture).setPosition({left, top + CAPTION});
        // A change across nearly the full width gets no outline: at 640 pixels the limit is 627.2.
        // Only the width is tested, not the height.
        if (tile.changed && tile.changed->width < tile.picture->width() * 0.98) {
            // Lies just outside the change, so that the strips do not cover it: a change at x 100,
            // 50 wide, gets a box from 98 that is 54 wide.
            const runtime::Rect box{left + tile.changed->x - BORDER, top + CAPTION + tile.changed->y - BORDER,
                                    tile.changed->width + 2 * BORDER, tile.changed->height + 2 * BORDER};
            auto& outline = sheet.emplaceChild<runtime::Shape>();
            outline.fillRect({box.x, box.y, box.width, BORDER}, RED);
            outline.fillRect({box.x, box.y + box.height - BORDER, box.width, BORDER}, RED);
            outline.fillRect({box.x, box.y, BORDER, box.height}, RED);
            outline.fillRect({box.x + box.width - BORDER, box.y, BORDER, box.height}, RED);
        }
    }
    // Rounds up, so that a part-filled row counts: 4 tiles in 3 columns give (4 + 2) / 3 = 2 rows.
    const auto rows = (tiles.size() + columns - 1) / columns;
    const runtime::Size size{static_cast<int>(width),
                             static_cast<int>(y + static_cast<double>(rows) * (tileHeight + CAPTION + MARGIN))};
    backdrop.fillRect({0, 0, 1.0 * size.width, 1.0 * size.height}, 0x202024);
    return runtime::OffscreenView(size).draw(sheet, {});
}

} // namespace playtest
