#pragma once

#include "tools/exporter/model/Project.h"
#include "tools/exporter/render/Raster.h"

namespace exporter {

struct PreviewOptions {
    std::string document;
    /// Names of objects, with shell wildcards. Off wins.
    std::vector<std::string> on;
    std::vector<std::string> off;
    /// Pixels to the unit.
    double scale = 1;
    /// The whole canvas of a scene, not only the part that is always in view.
    bool whole = false;
    /// Outlines whatever takes taps.
    bool areas = false;
    /// Every picture of the document by itself, in rows.
    bool apart = false;
    unsigned jobs = 1;
};

/// Where previews and the pictures that they were made of are kept.
fs::path previewFolder(const Project& project);
/// One document, composed as the game would compose it.
Raster preview(const Project& project, const PreviewOptions& options);
/// The same, for a document of a package that has been read already.
Raster preview(const Project& project, const Package& package, const PreviewOptions& options);
/// A bitmap's own picture at this many pixels to the unit, kept with the previews.
Raster previewPicture(const Project& project, Drawing drawing, double scale);

} // namespace exporter
