#include "tools/exporter/render/Echoes.h"

#include "tools/exporter/render/Preview.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace exporter {
namespace {

/// Below this difference in any channel, out of 255, a pixel counts as the same: filters round a little differently
/// from one picture to another, and the last of a shadow or of an anti-aliased edge is not worth a flag.
constexpr int SAME = 12;
/// Across a cut, the hidden view may differ by this much and still be one surface: a texture, a soft gradient.
constexpr int UNBROKEN = 40;
/// How many pixels either side of a cut the hidden view must run on.
constexpr int REACH = 3;
/// An echo's picture is opaque from this alpha on, and clear up to the other.
constexpr std::uint32_t OPAQUE = 230;
constexpr std::uint32_t CLEAR = 25;
/// A straight edge shorter than this is a corner of an outline, not a cut.
constexpr int SHORTEST_CUT = 12;
/// Around the echo on its sheet, in units.
constexpr double SHEET_MARGIN = 32;
constexpr double SHEET_GAP = 8;
constexpr double SHEET_TITLE = 18;

int difference(std::uint32_t first, std::uint32_t second) {
    int most = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        most = std::max(
            most, std::abs(static_cast<int>((first >> shift) & 0xff) - static_cast<int>((second >> shift) & 0xff)));
    }
    return most;
}

/// The echo's picture laid over the view's pixels.
class Footprint {
public:
    Footprint(const Raster& view, const Raster& picture)
        : _picture(picture), _left(static_cast<int>(std::lround(picture.box.x - view.box.x))),
          _top(static_cast<int>(std::lround(picture.box.y - view.box.y))) {}

    std::uint32_t alphaAt(int x, int y) const {
        const int column = x - _left, row = y - _top;
        if (column < 0 || row < 0 || column >= _picture.width || row >= _picture.height) {
            return 0;
        }
        return _picture.pixels[row * _picture.width + column] >> 24;
    }

    int left() const { return _left; }
    int top() const { return _top; }

private:
    const Raster& _picture;
    int _left, _top;
};

struct Direction {
    int dx, dy;
};

} // namespace

EchoCuts findCuts(const Raster& shown, const Raster& hidden, const Raster& picture) {
    const Footprint footprint(hidden, picture);
    const int width = hidden.width, height = hidden.height;
    const auto at = [&](int x, int y) { return static_cast<std::size_t>(y) * width + x; };
    const auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < width && y < height; };
    const auto changes = [&](int x, int y) {
        return difference(shown.pixels[at(x, y)], hidden.pixels[at(x, y)]) > SAME;
    };

    // Whether the hidden view has no edge of its own a few pixels either side of the line, as it has where the echo
    // ends at something in front of it or where its prop stood before.
    const auto runsOn = [&](int x, int y, int dx, int dy) {
        for (int step = -REACH; step < REACH; ++step) {
            const int fromX = x + step * dx, fromY = y + step * dy, toX = fromX + dx, toY = fromY + dy;
            if (inside(fromX, fromY) && inside(toX, toY) &&
                difference(hidden.pixels[at(fromX, fromY)], hidden.pixels[at(toX, toY)]) > UNBROKEN) {
                return false;
            }
        }
        return true;
    };

    EchoCuts cuts;
    const int left = std::max(0, footprint.left()), top = std::max(0, footprint.top());
    const int right = std::min(width, footprint.left() + picture.width);
    const int bottom = std::min(height, footprint.top() + picture.height);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            cuts.changed += changes(x, y) ? 1 : 0;
        }
    }

    // An edge pixel is opaque, changes the view, and has a clear neighbour on one side. A run of them along a row (for
    // an edge that faces up or down) or a column is straight; it is a cut when the hidden view mostly runs on across
    // it.
    const std::array<Direction, 4> sides{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};
    for (const auto& [dx, dy] : sides) {
        const bool alongRows = dx == 0;
        const int lines = alongRows ? bottom - top : right - left;
        const int length = alongRows ? right - left : bottom - top;
        for (int line = 0; line < lines; ++line) {
            std::vector<std::size_t> run;
            int unbroken = 0;
            const auto endRun = [&] {
                if (static_cast<int>(run.size()) >= SHORTEST_CUT && 2 * unbroken >= static_cast<int>(run.size())) {
                    cuts.cut.insert(cuts.cut.end(), run.begin(), run.end());
                }
                run.clear();
                unbroken = 0;
            };
            for (int step = 0; step < length; ++step) {
                const int x = alongRows ? left + step : left + line;
                const int y = alongRows ? top + line : top + step;
                const int outX = x + dx, outY = y + dy;
                const bool edge = footprint.alphaAt(x, y) >= OPAQUE && footprint.alphaAt(outX, outY) <= CLEAR &&
                                  inside(outX, outY) && changes(x, y);
                if (!edge) {
                    endRun();
                    continue;
                }
                run.push_back(at(x, y));
                unbroken += runsOn(x, y, dx, dy) ? 1 : 0;
            }
            endRun();
        }
    }
    std::sort(cuts.cut.begin(), cuts.cut.end());
    cuts.cut.erase(std::unique(cuts.cut.begin(), cuts.cut.end()), cuts.cut.end());
    return cuts;
}

namespace {

/// The view with the echo shown or hidden, and what lies beneath it as late in the room.
PreviewOptions optionsFor(const Document& document, const Object& echo, bool shown) {
    PreviewOptions options{.document = document.name, .whole = true};
    const auto switchTarget = [&](const Echo& of, bool show) {
        (show == of.whileOn ? options.on : options.off).push_back(of.target());
    };
    for (const auto* below : document.drawingOrder()) {
        if (below == &echo) {
            break;
        }
        if (below->echo && below->echo->target() != echo.echo->target()) {
            switchTarget(*below->echo, true);
        } else if (!below->echo && below->kind == Kind::Bitmap && below->parent.empty()) {
            options.on.push_back(document.name + "." + below->name);
        }
    }
    // Off wins, so the target leaves the list that would contradict it.
    auto& contrary = shown == echo.echo->whileOn ? options.off : options.on;
    contrary.erase(std::remove(contrary.begin(), contrary.end(), echo.echo->target()), contrary.end());
    switchTarget(*echo.echo, shown);
    return options;
}

Raster cropped(Raster whole, const Box& box, double scale) {
    auto part = Raster::blank(box, scale);
    const auto painter = part.painter();
    cairo_scale(painter.get(), scale, scale);
    cairo_set_source_surface(painter.get(), whole.surface().get(), whole.box.x - box.x, whole.box.y - box.y);
    cairo_pattern_set_filter(cairo_get_source(painter.get()), CAIRO_FILTER_NEAREST);
    cairo_paint(painter.get());
    return part;
}

/// The shown view, dimmed but where the echo changes it, with its cuts in red.
Raster marked(const Raster& shown, const Raster& hidden, const EchoCuts& cuts) {
    auto result = shown;
    for (std::size_t index = 0; index < result.pixels.size(); ++index) {
        if (difference(shown.pixels[index], hidden.pixels[index]) <= SAME) {
            const auto pixel = result.pixels[index];
            std::uint32_t dim = 0xff000000;
            for (int shift = 0; shift < 24; shift += 8) {
                dim |= (((pixel >> shift) & 0xff) / 3) << shift;
            }
            result.pixels[index] = dim;
        }
    }
    for (const auto index : cuts.cut) {
        const int x = static_cast<int>(index % result.width), y = static_cast<int>(index / result.width);
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (x + dx >= 0 && y + dy >= 0 && x + dx < result.width && y + dy < result.height) {
                    result.pixels[(y + dy) * result.width + x + dx] = 0xffff2020;
                }
            }
        }
    }
    return result;
}

void writeSheet(const fs::path& file, const std::string& title, const Box& around, const Raster& shown,
                const Raster& hidden, const Raster& cuts) {
    const double scale = around.width < 240 ? 2 : 1;
    const double panel = around.width * scale;
    auto sheet =
        Raster::blank({0, 0, 3 * panel + 4 * SHEET_GAP, around.height * scale + SHEET_TITLE * 2 + 2 * SHEET_GAP}, 1);
    const auto painter = sheet.painter();
    cairo_set_source_rgb(painter.get(), 0.12, 0.12, 0.14);
    cairo_paint(painter.get());
    cairo_set_source_rgb(painter.get(), 1, 1, 1);
    cairo_set_font_size(painter.get(), 13);
    cairo_move_to(painter.get(), SHEET_GAP, SHEET_TITLE);
    cairo_show_text(painter.get(), title.c_str());
    const std::array<std::pair<const Raster*, const char*>, 3> panels{
        {{&shown, "shown"}, {&hidden, "hidden"}, {&cuts, "where it changes the view; its cuts in red"}}};
    for (std::size_t index = 0; index < panels.size(); ++index) {
        const double x = SHEET_GAP + index * (panel + SHEET_GAP);
        const double y = 2 * SHEET_TITLE + SHEET_GAP;
        cairo_set_source_rgb(painter.get(), 0.8, 0.8, 0.8);
        cairo_move_to(painter.get(), x, y - 5);
        cairo_show_text(painter.get(), panels[index].second);
        auto part = cropped(*panels[index].first, around, scale);
        cairo_set_source_surface(painter.get(), part.surface().get(), x, y);
        cairo_paint(painter.get());
    }
    writePng(sheet, file);
}

Box grown(const Box& box, double margin, const Box& limit) {
    const double left = std::max(limit.x, box.x - margin), top = std::max(limit.y, box.y - margin);
    const double right = std::min(limit.x + limit.width, box.x + box.width + margin);
    const double bottom = std::min(limit.y + limit.height, box.y + box.height + margin);
    return {std::floor(left), std::floor(top), std::ceil(right) - std::floor(left),
            std::ceil(bottom) - std::floor(top)};
}

} // namespace

EchoCheck checkEchoes(const Project& project, const std::vector<fs::path>& folders, const fs::path& sheets,
                      unsigned jobs) {
    EchoCheck check;
    for (const auto& old : listFolder(sheets)) {
        if (old.extension() == ".png") {
            fs::remove(old);
        }
    }
    for (const auto& folder : folders) {
        if (!folder.string().starts_with(project.documents().string())) {
            continue;
        }
        const auto package = project.readPackage(folder);
        for (const auto& document : package.documents) {
            check.documents += document.echoes.empty() ? 0 : 1;
            for (const auto& echo : document.echoes) {
                ++check.echoes;
                const auto* artist = package.findAsset(echo.asset);
                if (!artist || !artist->drawing) {
                    continue;
                }
                const auto view = [&](bool shown) {
                    auto options = optionsFor(document, echo, shown);
                    options.jobs = jobs;
                    return preview(project, package, options);
                };
                const auto shown = view(true), hidden = view(false);
                auto picture = previewPicture(project, *artist->drawing, 1);
                if (echo.frame) {
                    picture.box = *echo.frame;
                }
                const auto cuts = findCuts(shown, hidden, picture);
                if (cuts.cut.empty()) {
                    continue;
                }
                const auto name = fmt::format("{}.{}", document.name, echo.name);
                const auto file = sheets / (name + ".png");
                const auto title =
                    fmt::format("{}, shown while {}{}: {} pixels of cuts, of {} that it changes", name,
                                echo.echo->whileOn ? "" : "not ", echo.echo->target(), cuts.cut.size(), cuts.changed);
                writeSheet(file, title, grown(picture.box, SHEET_MARGIN, hidden.box), shown, hidden,
                           marked(shown, hidden, cuts));
                check.flagged.push_back(fmt::format("{}: {}", title, fs::relative(file, project.root()).string()));
            }
        }
    }
    return check;
}

} // namespace exporter
