/*
 * Composes a document's objects into one raster, as the options switch them on or off, or spreads
 * its pictures out on a sheet. It first checks the switches and chooses the objects, then renders
 * each distinct asset once, in parallel and through a cache on disk. Every object then gets a box,
 * and the pictures are painted in drawing order with the outlines on top. The chosen objects are
 * pointers into the package, which must live until the raster is done.
 */
#include "tools/exporter/render/Preview.h"

#include "tools/exporter/render/Parallel.h"

#include <fnmatch.h>

#include <algorithm>
#include <cstring>
#include <map>

namespace exporter {
namespace {

constexpr Box SCENE_CANVAS{0, 0, 1036, 720};
// The part of a scene's canvas that a preview shows unless asked for the whole: x from 88 to 948,
// y from 80 to 620.
constexpr Box SCENE_IN_VIEW{88, 80, 860, 540};
constexpr double SHEET_WIDTH = 860;
constexpr double SHEET_GAP = 8;

/// An object, where it stands on the preview.
struct Placed {
    const Object* object = nullptr;
    Box box;
    /// Null for anything but a bitmap with a picture.
    Raster* picture = nullptr;
};

/// An object of the document that is previewed and of any other in the room, as the switches name them.
struct Named {
    const Document& document;
    const Object& object;
    const Document& previewed;
};

/// A switch names an object of the previewed document by its name, and any object of the room as Document.object, as
/// an echo does.
bool matches(const std::string& pattern, const Named& named) {
    // With no flags, a star also matches dots and slashes. While Hall is previewed, `door` means
    // the door of Hall, and that of Kitchen needs `Kitchen.door` or `*.door`.
    const auto matchesText = [&](const std::string& text) { return fnmatch(pattern.c_str(), text.c_str(), 0) == 0; };
    return matchesText(named.document.name + "." + named.object.name) ||
           (&named.document == &named.previewed && matchesText(named.object.name));
}

/// Its own state, whatever its container's.
bool isOn(const Named& named, const PreviewOptions& options) {
    const auto isNamed = [&](const std::vector<std::string>& patterns) {
        return std::any_of(patterns.begin(), patterns.end(), [&](const auto& text) { return matches(text, named); });
    };
    return (named.object.visible || isNamed(options.on)) && !isNamed(options.off);
}

// Follows an echo to the object whose state decides it. The echo's document and object must both
// exist in the package.
Named targetOf(const Package& package, const Document& document, const Object& echo) {
    const auto& scene = *package.findDocument(echo.echo->document);
    return {scene, *scene.find(echo.echo->object), document};
}

// An area follows its owner and ignores switches of its own. An echo shows when its target's state
// equals `whileOn`: with `whileOn` false, it shows while the target is off. Anything else goes by
// its own state. The containers must then be shown too, up to the outermost; those of an echo's
// target play no part.
bool isShown(const Package& package, const Document& document, const Object& object, const PreviewOptions& options) {
    if (const auto* owner = document.find(object.areaOwner())) {
        return isShown(package, document, *owner, options);
    }
    const bool on = object.echo ? isOn(targetOf(package, document, object), options) == object.echo->whileOn
                                : isOn({document, object, document}, options);
    const auto* parent = document.find(object.parent);
    return on && (!parent || isShown(package, document, *parent, options));
}

/// Kept on disk as its box followed by its pixels.
Raster renderCached(const Drawing& drawing, const fs::path& cache) {
    const auto file = cache / drawing.hash();
    if (const auto bytes = fs::exists(file) ? readFile(file) : ""; bytes.size() > sizeof(Box)) {
        Box box;
        std::memcpy(&box, bytes.data(), sizeof box);
        auto raster = Raster::blank(box, drawing.density);
        // The length must fit the box exactly, at four bytes a pixel: 100 by 50 pixels need 20,000
        // bytes after the box. Any other file is rendered anew and overwritten.
        if (bytes.size() == sizeof box + raster.pixels.size() * 4) {
            std::memcpy(raster.pixels.data(), bytes.data() + sizeof box, bytes.size() - sizeof box);
            return raster;
        }
    }
    auto raster = render(drawing);
    std::string bytes(reinterpret_cast<const char*>(&raster.box), sizeof(Box));
    writeFile(file, bytes.append(reinterpret_cast<const char*>(raster.pixels.data()), raster.pixels.size() * 4));
    return raster;
}

/// Puts the pictures in rows, and answers the box around them.
Box spreadOut(std::vector<Placed>& placed) {
    double x = SHEET_GAP, y = SHEET_GAP;
    Box all;
    for (auto& [object, box, picture] : placed) {
        // With widths of 400 and 500, the first stands at 8 and moves x to 416; 416 + 500 passes
        // 860, so the second starts a row. If the first is 100 high, that row begins at 8 + 100 +
        // 8 = 116. A picture wider than the sheet doesn't wrap when it already heads a row.
        if (x > SHEET_GAP && x + box.width > SHEET_WIDTH) {
            x = SHEET_GAP;
            y = all.height;
        }
        box.x = x;
        box.y = y;
        x += box.width + SHEET_GAP;
        all.width = std::max(all.width, x);
        all.height = std::max(all.height, y + box.height + SHEET_GAP);
    }
    return all;
}

void drawPicture(cairo_t* painter, const Placed& placed) {
    cairo_save(painter);
    if (placed.object->blend != "normal") {
        cairo_set_operator(painter, placed.object->blend == "add" ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_MULTIPLY);
    }
    cairo_translate(painter, placed.box.x, placed.box.y);
    // Fits the picture's pixels to the box, which also undoes its density: 200 pixels in a box 100
    // wide are scaled by 0.5.
    cairo_scale(painter, placed.box.width / placed.picture->width, placed.box.height / placed.picture->height);
    cairo_set_source_surface(painter, placed.picture->surface().get(), 0, 0);
    cairo_paint_with_alpha(painter, placed.object->alpha);
    cairo_restore(painter);
}

void drawOutline(cairo_t* painter, const Box& box, const std::string& label) {
    cairo_set_source_rgb(painter, 0.2, 1, 0.6);
    cairo_set_line_width(painter, 1);
    cairo_rectangle(painter, box.x, box.y, box.width, box.height);
    cairo_stroke(painter);
    cairo_set_font_size(painter, 11);
    cairo_move_to(painter, box.x + 3, box.y + 12);
    cairo_show_text(painter, label.c_str());
    cairo_new_path(painter);
}

Raster compose(const Document& document, const std::vector<Placed>& placed, const Box& view,
               const PreviewOptions& options) {
    auto result = Raster::blank(view, options.scale);
    const auto painter = result.painter();
    cairo_scale(painter.get(), options.scale, options.scale);
    // Comes after the scale, so that it counts in units: with the view at x = 88 and a scale of 2,
    // x = 98 lands on pixel 20.
    cairo_translate(painter.get(), -view.x, -view.y);
    cairo_set_source_rgb(painter.get(), 0.25, 0.25, 0.3);
    cairo_paint(painter.get());
    for (const auto& one : placed) {
        if (one.picture) {
            drawPicture(painter.get(), one);
        }
    }
    for (const auto& [object, box, picture] : placed) {
        // Where `lamp` has a `lamp_area`, the area gets the outline and the picture doesn't.
        const bool takesTaps =
            object->kind == Kind::Area || (picture && object->interactive && !document.find(object->name + "_area"));
        if (object->kind == Kind::Text) {
            drawOutline(painter.get(), box, object->text);
        } else if (options.areas && takesTaps) {
            drawOutline(painter.get(), box, object->name);
        }
    }
    return result;
}

std::vector<const Object*> chooseObjects(const Package& package, const Document& document,
                                         const PreviewOptions& options) {
    std::vector<Named> switchable;
    for (const auto& object : document.objects) {
        switchable.push_back({document, object, document});
    }
    // The targets of echoes may belong to other documents; they are switchable here because the
    // echoes depend on them.
    for (const auto& echo : document.echoes) {
        switchable.push_back(targetOf(package, document, echo));
    }
    for (const auto& patterns : {options.on, options.off}) {
        for (const auto& pattern : patterns) {
            // A switch that matches nothing is an error, so that a misspelt name doesn't pass
            // unnoticed.
            if (std::none_of(switchable.begin(), switchable.end(),
                             [&](const Named& named) { return matches(pattern, named); })) {
                throw SourceError(document.path, pattern, "no object has such a name");
            }
        }
    }
    std::vector<const Object*> chosen;
    for (const auto* object : document.drawingOrder()) {
        // On a sheet, states don't count: everything with a drawing is taken but the background.
        if (options.apart ? object->drawing && object->name != "background"
                          : isShown(package, document, *object, options)) {
            chosen.push_back(object);
        }
    }
    return chosen;
}

} // namespace

fs::path previewFolder(const Project& project) {
    return project.root() / "build" / "preview";
}

Raster previewPicture(const Project& project, Drawing drawing, double scale) {
    drawing.density = scale;
    return renderCached(drawing, previewFolder(project) / "cache");
}

Raster preview(const Project& project, const PreviewOptions& options) {
    return preview(project, project.readPackageOf(options.document), options);
}

Raster preview(const Project& project, const Package& package, const PreviewOptions& options) {
    const auto& document = *package.findDocument(options.document);
    const auto objects = chooseObjects(package, document, options);

    std::map<std::string, Raster> pictures;
    std::vector<std::function<void()>> tasks;
    for (const auto* object : objects) {
        const auto* artist = package.findAsset(object->asset);
        if (!artist || !artist->drawing || pictures.contains(object->asset)) {
            continue;
        }
        // Makes the map entry before any task runs. Entries stay in place as others are added, so
        // the pointer holds, and each task writes only its own, without a lock.
        tasks.emplace_back([&, object, artist, picture = &pictures[object->asset]] {
            try {
                *picture = previewPicture(project, *artist->drawing, options.scale);
            } catch (const std::runtime_error& error) {
                throw SourceError(document.path, object->name, error.what());
            }
        });
    }
    if (const auto errors = runInParallel(tasks, options.jobs); !errors.empty()) {
        throw std::runtime_error(errors);
    }

    std::vector<Placed> placed;
    for (const auto* object : objects) {
        auto* picture = pictures.contains(object->asset) ? &pictures[object->asset] : nullptr;
        // An object's own frame goes before its picture's box, and one with neither gets a default
        // box.
        placed.push_back({object, object->frame.value_or(picture ? picture->box : Box{}), picture});
    }
    auto view = document.canvas == SCENE_CANVAS && !options.whole ? SCENE_IN_VIEW : document.canvas;
    if (options.apart) {
        view = spreadOut(placed);
    }
    return compose(document, placed, view, options);
}

} // namespace exporter
