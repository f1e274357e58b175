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

    /// Throws SourceError for a faulty source.
    static Document read(const fs::path& path, const std::string& name);

    const Object* find(std::string_view objectName) const;
};

} // namespace exporter
