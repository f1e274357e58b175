#pragma once

#include "tools/exporter/model/Source.h"

#include <optional>

namespace exporter {

enum class Kind { Bitmap, Area, Dummy, Text };

/// What the renderer needs to make one picture.
struct Drawing {
    /// The content of an SVG of its own.
    std::string svg;
    Box canvas;
    /// None when the picture is to be trimmed.
    std::optional<Box> frame;
    /// Pixels to the unit.
    double density = 2;

    /// Changes whenever the picture would.
    std::string hash() const;
};

struct Pivot {
    bool isCenter = false;
    double x = 0, y = 0;
};

/// Of an echo: the object whose state it shows.
struct Echo {
    std::string document;
    std::string object;
    /// Shown while the object is on; otherwise while it is off.
    bool whileOn = true;
    /// Its place in the drawing order: below the object of this index, or above them all.
    std::size_t before = 0;

    /// "Document.object".
    std::string target() const { return document + "." + object; }
};

struct Object {
    std::string name;
    Kind kind = Kind::Bitmap;
    /// The name of its container; empty at the top level.
    std::string parent;
    bool visible = true;
    bool interactive = false;
    bool correct = false;
    bool shared = false;
    bool mouseChildren = false;
    double alpha = 1;
    std::string blend = "normal";
    /// The rectangle of an area or a text, or the data-frame of a bitmap.
    std::optional<Box> frame;
    std::optional<Pivot> pivot;

    /// The id of a bitmap's picture, its own or a borrowed one.
    std::string asset;
    /// None for a bitmap whose picture is borrowed or supplied.
    std::optional<Drawing> drawing;
    bool supplied = false;
    /// Below Assets; empty unless a sheet names the file.
    std::string file;

    std::string text;
    std::string style;

    /// Only for an echo, which is no object of its document but a bitmap that shows another's state.
    std::optional<Echo> echo;

    /// The name of the object whose hit area this is; empty when it is none.
    std::string areaOwner() const;
};

/// A scene, a screen or a sheet of pictures, as docs/rooms.md describes them.
struct Document {
    fs::path path;
    std::string name;
    Box canvas;
    bool isSheet = false;
    /// In index order.
    std::vector<Object> objects;
    /// In no index, so that they change nothing that is saved; they take no taps.
    std::vector<Object> echoes;

    /// Throws SourceError for a faulty source.
    static Document read(const fs::path& path, const std::string& name);

    const Object* find(std::string_view objectName) const;
    /// The objects and the echoes.
    std::vector<const Object*> drawingOrder() const;
};

} // namespace exporter
