/*
 * Gathers the runs that the benchmark library reports, and turns them into a table of figures with
 * baselines, limits and verdicts. ReportRuns stores runs by name while the benchmarks go on;
 * printFigures comes after them, has figuresOf look the names up in that map, and prints a row for
 * each figure. A benchmark that did not run leaves its rows out rather than failing them. A limit
 * is either a fixed number or a factor of a baseline measured in the same session. The answer of
 * printFigures becomes the exit status of the program.
 */
#include "benchmarks/Report.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

namespace bench {
namespace {

// Decimal, so a limit of 200 MB means 200,000,000 bytes and not 200 times 1,048,576.
constexpr double MEGABYTE = 1e6;
// Takes eight arguments for seven columns, since the width of the first is an argument too. The
// heading and the rows share it, which keeps them aligned.
constexpr auto COLUMNS = "{:<{}}{:>12}{:>12}{:>8}{:>12}  {:<6}  {}\n";

constexpr auto NOTES = R"(
Still: the real window and main loop at 1280x720, with the mixer playing the music; all threads count.
Whole game: the routes of all the rooms, in the game's order in one game at 1920x1080 with animation on, for each
  renderer in a game and a window of its own, as a device has one, with the time that the driver lets pass. After a
  turn of the runtime or a tap, the renderer draws if anything has changed, as the main loop does. A frame is the
  wall-clock time of the main thread's work since the last turn ended: the turn (background results delivered,
  timers, tweens, animators) or the tap, drawing, and reading a pixel back, which waits until the renderer is done. A
  turn that only delivers background results starts when the first of them was done, since the main loop sleeps
  until then; the background's own work does not count. Drawn are the first 2 frames of each step, the first 2 after
  each change of the scene on display, the first frame after the tweens have ended, and in software every 30th of
  the others; every frame would take the better part of an hour. The label is the step and the scene. On a turn
  that draws none, the work that the main loop does between frames for the scenes one tap away counts as a frame
  too ("ahead"). Before each command, as while a player looks at the screen, the main loop's turns go on with no
  time passing in the game, until that work is done or for 1 s at most; each such turn counts as "ahead" too.
Tap to the new scene: the same plays with animation off; a renderer draws until it has nothing more to draw in the
  step, and again once another scene is on display; what changed after that is drawn in the pause before the next
  command. For each tap or key that changes the scene on display (not the one that finishes a room), from the press
  until the end of the first frame that shows the new scene whole, after which the renderer needs no other. What the
  background does ahead of need, for the taps after it, does not count.
Both: each moment counts with its best play; a frame is the same moment in every play by what it is to its step
  (the first, the first after a change of scene, the one after the tweens ended), however many turns came before.
  After a play of all the routes, the route of each renderer's slowest moment, and of each of the 10 slowest that
  have their layers drawn bare, is played again up to that moment, in a game of its own, until each is the best of
  three (at most 40 rounds, as other moments may come among them); such a play counts for every moment of the route
  before it too.
Against its layers drawn bare: right after a play of a moment that is its best so far and among the 20 slowest so
  far, in the same window, the layers of the frame on the screen (for a tap, of the frame that shows the new scene
  whole) are painted again whole by a compositor of their own: the same rasterised pictures at the same places,
  blends and alphas, already decoded and, when accelerated, already uploaded, with no game, tweens or text layout.
  Timed as a frame, once, so that it meets the same load of the machine as the frame; a moment that was not among
  the 20 slowest when it came to its best keeps the figure of an earlier play. Of the 10 slowest moments that have
  one, the row shows the one with the largest ratio. A frame drawn before any was painted has none. The rows in
  milliseconds of frames and taps are held only where the GL driver draws on a GPU: a driver that rasterises on the
  processor tells nothing of a phone.
Opening: until the room is built and has its pictures. The baseline only decodes them, one after another.
Start: from before the process exists. The baseline is a program that opens a window and decodes the menu's pictures.
Resuming: processor time of the replay alone. The baseline is 1,000 taps.
Memory: resident, in a process of its own that plays by taps, with sound, and draws every 30th frame in software at
  1920x1080, preparing pictures in the background and the views ahead between frames, as the game does, and before
  each tap with the same pause as the plays. The peak's baseline is the decoded pictures of the menu and the two
  largest rooms. The cover: VmRSS of the real window and main loop at 1920x1080 with the software renderer and the
  music playing, 10 s after the loop has started.
)";

// One row of the table; value, baseline and limit are all in `unit`. Without a baseline the row
// has no ratio, and without a limit it has no verdict and cannot fail. figuresOf fills the members
// by position, so their order matters.
struct Figure {
    std::string what;
    // Empty for a plain count, which printFigures then prints without decimals. Never null, as its
    // first character is read.
    const char* unit;
    double value;
    std::optional<double> baseline;
    std::optional<double> limit;
    /// Where it was measured, after the verdict.
    std::string where;
    /// Whether the limit means anything on this machine.
    bool isHeld = true;
};

/// Whether the GL driver's renderer is a rasteriser that runs on the processor.
bool isSoftwareRasteriser(std::string renderer) {
    // Changes only this function's own copy, so that "LLVMpipe" is found as "llvmpipe". The letter
    // is taken as unsigned because tolower is undefined for negative values other than EOF.
    std::ranges::transform(renderer, renderer.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "swrast", "software rasterizer"},
                               [&](const char* name) { return renderer.find(name) != std::string::npos; });
}

// Builds the rows in the order in which they are printed. The lookups use `at`, which throws for a
// missing name, so each block asks `ran` first.
std::vector<Figure> figuresOf(const Report::Results& results) {
    std::vector<Figure> figures;
    // True only if every name given has a result; a comparison needs both of its sides.
    const auto ran = [&](const auto&... names) { return (results.contains(names) && ...); };
    // Time for one iteration in the run's own unit. The rows call it "ms", which relies on
    // runBenchmarks making milliseconds the default unit before anything runs.
    const auto time = [&](const std::string& name) { return results.at(name).GetAdjustedRealTime(); };
    const auto label = [&](const std::string& name) { return results.at(name).report_label; };
    const auto counter = [&](const std::string& name, const char* key) {
        return results.at(name).counters.at(key).value;
    };
    // The limit moves with the machine: with a factor of 0.5 and a baseline of 800 ms, at most 400
    // ms are allowed. No factor means no limit, and the baseline then serves for the ratio alone.
    const auto compare = [&](const std::string& what, const std::string& name, const std::string& baseline,
                             std::optional<double> factor) {
        if (ran(name, baseline)) {
            figures.push_back({label(name).empty() ? what : what + " (" + label(name) + ")", "ms", time(name),
                               time(baseline), factor ? std::optional(*factor * time(baseline)) : std::nullopt});
        }
    };

    for (const std::string place : {"cover", "room"}) {
        if (const std::string name = "idle/" + place; ran(name)) {
            // With a limit of 0, a single frame drawn while nothing moves misses it.
            figures.push_back({"still " + place + ": frames in 10 s", "", counter(name, "frames"), {}, 0});
            // The probe answers a fraction, so 0.02 of a core is shown as 2 % and is within the
            // limit of 3.
            figures.push_back({"still " + place + ": share of one core", "%", 100 * counter(name, "core"), {}, 3});
        }
    }
    compare("opening the largest room", "openLargestRoom", "decodeLargestRoom", 0.5);
    compare("start to the first frame of the cover", "startGame", "startBareWindow", 2);
    // Ten times the taps may take at most 12 times as long. Linear growth gives about 10 and
    // passes, while quadratic growth would come near 100. Processor time is compared here, not
    // wall-clock time.
    if (ran("resume/1000", "resume/10000")) {
        const double baseline = results.at("resume/1000").GetAdjustedCPUTime();
        figures.push_back(
            {"resuming 10,000 taps", "ms", results.at("resume/10000").GetAdjustedCPUTime(), baseline, 12 * baseline});
        // The counter is an average over the iterations, so the limit allows one fsync for each
        // replay, however many taps it holds.
        figures.push_back({"  writes of the store", "", counter("resume/10000", "writes"), {}, 1});
    }
    // The counter is in seconds: 0.0125 becomes 12.5 ms.
    const auto slowest = [&](const std::string& name) { return 1000 * counter(name, "slowest"); };
    // Frame times in milliseconds say something of a device only where the GPU draws; and on such a machine the
    // processor is no slower than one of a phone.
    const bool holdsTimes = !ran("glDriver") || !isSoftwareRasteriser(label("glDriver"));
    // For limits in plain milliseconds. The row is printed on any machine, but holdsTimes decides
    // whether a miss counts.
    const auto frames = [&](const std::string& what, const std::string& name, std::optional<double> limit) {
        if (ran(name)) {
            figures.push_back({what, "ms", slowest(name), {}, limit, label(name), holdsTimes});
        }
    };
    // Leaves isHeld at true even under a software rasteriser, since both sides are measured on the
    // same driver and only their ratio is judged. A bare time of 12 ms with a factor of 1.5 allows
    // 18 ms. The counter is looked for first, because a run may have no bare time to show.
    const auto againstBare = [&](const std::string& what, const std::string& name, double factor) {
        if (ran(name) && results.at(name).counters.contains("bare")) {
            const double bare = 1000 * counter(name, "bare");
            figures.push_back({what, "ms", slowest(name), bare, factor * bare, label(name)});
        }
    };
    frames("slowest frame of a whole game, software (1920x1080, animation on)", "wholeGame/software", 33);
    frames("slowest frame of a whole game, accelerated", "wholeGame/accelerated", 16.7);
    againstBare("slowest frame against its layers drawn bare, software", "wholeGameAgainstBare/software", 1.5);
    againstBare("slowest frame against its layers drawn bare, accelerated", "wholeGameAgainstBare/accelerated", 1.5);
    // One limit covers both renderers, so the slower one is judged; on a tie that is the software
    // one. Both must have run, or the slower could not be told.
    if (ran("tapToScene/software", "tapToScene/accelerated")) {
        const std::string slower = slowest("tapToScene/software") >= slowest("tapToScene/accelerated")
                                       ? "tapToScene/software"
                                       : "tapToScene/accelerated";
        figures.push_back(
            {"tap to the new scene (1920x1080, animation off, either renderer, the slowest over all routes)",
             "ms",
             slowest(slower),
             {},
             50,
             slower.substr(slower.rfind('/') + 1) + ", " + label(slower),
             holdsTimes});
    }
    // No limit here: these rows show the two values from which the row above took the larger.
    // Either appears even if the other renderer was filtered out.
    for (const std::string kind : {"software", "accelerated"}) {
        frames("  " + kind, "tapToScene/" + kind, {});
    }
    againstBare("tap to the new scene against its layers drawn bare, software", "tapToSceneAgainstBare/software", 2);
    againstBare("tap to the new scene against its layers drawn bare, accelerated", "tapToSceneAgainstBare/accelerated",
                2);
    // The limit is a fixed 300 MB; the decoded pictures are a baseline for the ratio only.
    if (ran("wholeGames")) {
        figures.push_back({"peak memory of a whole game (1920x1080, software, with sound)", "MB",
                           counter("wholeGames", "peak") / MEGABYTE, counter("wholeGames", "pictures") / MEGABYTE,
                           300});
    }
    if (ran("cover")) {
        figures.push_back({"resident on the cover (1920x1080, software, with sound, after 10 s)",
                           "MB",
                           counter("cover", "resident") / MEGABYTE,
                           {},
                           200});
    }
    // The second game may leave at most 2 % more than the first did: after 150 MB, the limit is
    // 153 MB. Memory that each game failed to give back would show here.
    if (ran("wholeGames")) {
        const double first = counter("wholeGames", "first") / MEGABYTE;
        figures.push_back(
            {"memory after a second game", "MB", counter("wholeGames", "second") / MEGABYTE, first, 1.02 * first});
    }
    // Has neither baseline nor limit, so it informs but never decides the result.
    if (ran("saveTap")) {
        figures.push_back({"saving a tap, with its fsync", "ms", time("saveTap")});
    }
    return figures;
}

} // namespace

// Keeps plain runs, which have no aggregate name, and medians; means and deviations are neither
// stored nor printed. May be called many times, as the library reports each benchmark when it is
// done.
void Report::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        if (run.aggregate_name.empty() || run.aggregate_name == "median") {
            const auto& name = run.run_name;
            // The key leaves out the library's suffixes for iterations, repetitions and manual
            // time, so figuresOf can ask for "resume/1000" whatever those settings are. A captured
            // case such as "idle/cover" is already part of the function's name. emplace keeps the
            // first run stored under a key.
            _results.emplace(name.args.empty() ? name.function_name : name.function_name + "/" + name.args, run);
            ConsoleReporter::ReportRuns({run});
        }
    }
}

// With no results at all it prints only the heading and the notes, and answers true.
bool Report::printFigures() const {
    bool allMet = true;
    const std::vector<Figure> figures = figuresOf(_results);
    std::size_t width = 0;
    for (const Figure& figure : figures) {
        // The longest description plus two spaces, so that the numbers start in the same column in
        // each row.
        width = std::max(width, figure.what.size() + 2);
    }
    fmt::print("\n");
    fmt::print(COLUMNS, "", width, "measured", "baseline", "ratio", "at most", "", "");
    for (const Figure& figure : figures) {
        const auto amount = [&](std::optional<double> value) {
            // A missing value gives an empty text, which leaves its column blank. With a unit
            // there are two decimals, as in "16.70 ms"; the unit is padded to two characters so
            // that "%" lines up with "ms" and "MB".
            return value ? fmt::format("{:.{}f} {:<2}", *value, *figure.unit ? 2 : 0, figure.unit) : "";
        };
        // Without a limit the value is compared with itself, which counts as met.
        const bool met = figure.value <= figure.limit.value_or(figure.value);
        const char* verdict = !figure.isHeld ? "not held: the driver rasterises on the processor"
                              : met          ? "met"
                                             : "MISSED";
        // A miss that is not held still gets its row and a verdict that says why, but does not
        // change the answer.
        allMet = allMet && (met || !figure.isHeld);
        fmt::print(COLUMNS, figure.what, width, amount(figure.value), amount(figure.baseline),
                   figure.baseline ? fmt::format("{:.2f}", figure.value / *figure.baseline) : "", amount(figure.limit),
                   figure.limit ? verdict : "", figure.where);
    }
    fmt::print(NOTES);
    return allMet;
}

} // namespace bench
