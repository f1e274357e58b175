#pragma once

#include "tools/exporter/model/Project.h"
#include "tools/exporter/render/Raster.h"

namespace exporter {

/// What an echo does to its view.
struct EchoCuts {
    /// Pixels that look different while it shows.
    std::size_t changed = 0;
    /// Indices into the view's pixels: where its picture stops in a straight line while it still changes the view,
    /// across something that the view shows unbroken there.
    std::vector<std::size_t> cut;
};

/// Compares a view composed with an echo shown and with it hidden, both over the same box at one pixel to the unit, in
/// the light of the echo's own picture at that density.
///
/// A prop ends in its own outline, or where something in front of it begins, which is an edge of the view as well. An
/// echo that ends in a straight line through something unbroken is a piece cut out of a whole picture, and it paints
/// over whatever stood on its side of that line.
EchoCuts findCuts(const Raster& shown, const Raster& hidden, const Raster& picture);

struct EchoCheck {
    std::size_t echoes = 0;
    std::size_t documents = 0;
    /// A line for each echo with a cut, naming its sheet.
    std::vector<std::string> flagged;
};

/// Composes each scene of these folders with each of its echoes shown and hidden, and writes a sheet into `sheets` for
/// every echo with a cut. The other echoes beneath it are shown, and the objects beneath it are on, as late in the
/// room, when the echo is likeliest to show.
EchoCheck checkEchoes(const Project& project, const std::vector<fs::path>& folders, const fs::path& sheets,
                      unsigned jobs);

} // namespace exporter
