#include "benchmarks/Report.h"

#include <fmt/core.h>

#include <optional>

namespace bench {
namespace {

constexpr double MEGABYTE = 1e6;
constexpr auto COLUMNS = "{:<58}{:>12}{:>12}{:>8}{:>12}  {}\n";

constexpr auto NOTES = R"(
Still: the real window and main loop at 1280x720, with the mixer playing the music; all threads count.
Frames: at 1920x1080, in the scene of all the routes that takes longest to repaint. The baseline is one opaque copy,
  pixel for pixel, on the same renderer. Neither includes presenting.
  "One frame" is what the game draws while that scene stands: its pictures are prepared, one object has changed (the
  back button blinks), and the whole window is filled. "All repainted" blends every prepared picture anew, as in a
  fade. "First frame" also scales every picture and sets every text.
Zooms: processor time, with animation on. The slowest frames are those that prepare a scene's pictures.
Opening: until the room is built and has its pictures. The baseline only decodes them, one after another.
Start: from before the process exists. The baseline is a program that opens a window and decodes the menu's pictures.
Resuming: processor time of the replay alone. The baseline is 1,000 taps.
Memory: resident, in a process of its own that plays by taps, with sound, and draws in software at 1920x1080. The
  peak's baseline is the decoded pictures of the menu and the two largest rooms.
)";

struct Figure {
    std::string what;
    const char* unit;
    double value;
    std::optional<double> baseline;
    std::optional<double> limit;
};

std::vector<Figure> figuresOf(const Report::Results& results) {
    std::vector<Figure> figures;
    const auto ran = [&](const auto&... names) { return (results.contains(names) && ...); };
    const auto time = [&](const std::string& name) { return results.at(name).GetAdjustedRealTime(); };
    const auto label = [&](const std::string& name) { return results.at(name).report_label; };
    const auto counter = [&](const std::string& name, const char* key) {
        return results.at(name).counters.at(key).value;
    };
    const auto compare = [&](const std::string& what, const std::string& name, const std::string& baseline,
                             std::optional<double> factor) {
        if (ran(name, baseline)) {
            figures.push_back({label(name).empty() ? what : what + " (" + label(name) + ")", "ms", time(name),
                               time(baseline), factor ? std::optional(*factor * time(baseline)) : std::nullopt});
        }
    };

    for (const std::string place : {"cover", "room"}) {
        if (const std::string name = "idle/" + place; ran(name)) {
            figures.push_back({"still " + place + ": frames in 10 s", "", counter(name, "frames"), {}, 0});
            figures.push_back({"still " + place + ": share of one core", "%", 100 * counter(name, "core"), {}, 3});
        }
    }
    for (const std::string kind : {"software", "accelerated"}) {
        compare("one frame, " + kind, "preparedFrame/" + kind, "bareCopy/" + kind, 2);
        compare("  all repainted", "repaintedFrame/" + kind, "bareCopy/" + kind, {});
        compare("  first frame", "firstFrame/" + kind, "bareCopy/" + kind, {});
    }
    compare("opening the largest room", "openLargestRoom", "decodeLargestRoom", 0.5);
    compare("start to the first frame of the cover", "startGame", "startBareWindow", 2);
    if (ran("resume/1000", "resume/10000")) {
        const double baseline = results.at("resume/1000").GetAdjustedCPUTime();
        figures.push_back(
            {"resuming 10,000 taps", "ms", results.at("resume/10000").GetAdjustedCPUTime(), baseline, 12 * baseline});
        figures.push_back({"  writes of the store", "", counter("resume/10000", "writes"), {}, 1});
    }
    if (ran("wholeGames")) {
        const auto size = [&](const char* key) { return counter("wholeGames", key) / MEGABYTE; };
        figures.push_back(
            {"peak memory of a whole game", "MB", size("peak"), size("pictures"), 150 + 1.25 * size("pictures")});
        figures.push_back({"memory after a second game", "MB", size("second"), size("first"), 1.02 * size("first")});
    }
    if (ran("zooms")) {
        figures.push_back({"zooms in software at 1280x720: median frame", "ms", 1000 * counter("zooms", "median")});
        figures.push_back({"  95th percentile", "ms", 1000 * counter("zooms", "slow")});
        figures.push_back({"  slowest", "ms", 1000 * counter("zooms", "slowest")});
    }
    if (ran("saveTap")) {
        figures.push_back({"saving a tap, with its fsync", "ms", time("saveTap")});
    }
    return figures;
}

} // namespace

void Report::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        if (run.aggregate_name.empty() || run.aggregate_name == "median") {
            const auto& name = run.run_name;
            _results.emplace(name.args.empty() ? name.function_name : name.function_name + "/" + name.args, run);
            ConsoleReporter::ReportRuns({run});
        }
    }
}

bool Report::printFigures() const {
    bool allMet = true;
    fmt::print("\n");
    fmt::print(COLUMNS, "", "measured", "baseline", "ratio", "at most", "");
    for (const Figure& figure : figuresOf(_results)) {
        const auto amount = [&](std::optional<double> value) {
            return value ? fmt::format("{:.{}f} {:<2}", *value, *figure.unit ? 2 : 0, figure.unit) : "";
        };
        const bool met = figure.value <= figure.limit.value_or(figure.value);
        const char* verdict = met ? "met" : "MISSED";
        allMet = allMet && met;
        fmt::print(COLUMNS, figure.what, amount(figure.value), amount(figure.baseline),
                   figure.baseline ? fmt::format("{:.2f}", figure.value / *figure.baseline) : "", amount(figure.limit),
                   figure.limit ? verdict : "");
    }
    fmt::print(NOTES);
    return allMet;
}

} // namespace bench
