/*
 * Renders what is out of date, composes one document into a PNG, or looks for stray echo paint,
 * depending on the subcommand. The options fill variables in main, which then opens the Project
 * and hands them to one of the three jobs. Exporting and the echo check both get their folders
 * from foldersNamed, while a preview takes a single document. An exception from that work is
 * printed to standard error and becomes a failing exit status.
 */
#include "tools/exporter/render/Echoes.h"
#include "tools/exporter/render/Export.h"
#include "tools/exporter/render/Preview.h"

#include <CLI/CLI.hpp>

#include <thread>

namespace {

using namespace exporter;

/// A name stands for every source folder that is called so: "Room1" is the room's documents and its recipes.
std::vector<fs::path> foldersNamed(const Project& project, const std::vector<std::string>& names) {
    const auto all = project.sourceFolders();
    std::vector<fs::path> folders;
    // Every name has to add at least one folder, which the size taken beforehand shows. A misspelt
    // name therefore stops the whole call, even when the names before it matched.
    for (const auto& name : names) {
        const auto before = folders.size();
        std::copy_if(all.begin(), all.end(), std::back_inserter(folders),
                     [&](const fs::path& folder) { return folder.filename() == name; });
        if (folders.size() == before) {
            throw std::runtime_error(fmt::format("No folder of documents or recipes is called {}", name));
        }
    }
    return names.empty() ? all : folders;
}

void writePreview(const Project& project, const PreviewOptions& options, fs::path output) {
    if (output.empty()) {
        output = options.document + ".png";
    }
    // A bare file name moves into the preview folder, so Room1Main without --output ends up there
    // as Room1Main.png. A path such as out/a.png is left as it is.
    if (!output.has_parent_path()) {
        output = previewFolder(project) / output;
    }
    writePng(preview(project, options), output);
    fmt::print("{}\n", output.string());
}

void writeEchoCheck(const Project& project, const std::vector<fs::path>& folders, unsigned jobs) {
    const auto sheets = project.root() / "build" / "echoes";
    const auto check = checkEchoes(project, folders, sheets, jobs);
    for (const auto& line : check.flagged) {
        fmt::print("{}\n", line);
    }
    // Flagged echoes are printed but throw nothing, so main still returns success.
    fmt::print("{} echoes in {} scenes, {} with a cut\n", check.echoes, check.documents, check.flagged.size());
}

} // namespace

int main(int argc, char** argv) {
    tuneProcessForRendering();

    CLI::App app("Renders the pictures and sounds that are out of date. See docs/rooms.md.");
    std::string root = ".";
    std::vector<std::string> names;
    std::string output;
    PreviewOptions options{.jobs = std::thread::hardware_concurrency()};
    app.add_option("--root", root, "The top of the project");
    app.add_option("-j,--jobs", options.jobs, "How many pictures to render at a time");
    app.add_option("folders", names, "Room1, screens, engine, Common, ...; by default all");

    // The fallthrough lets options of the app, such as --root and --jobs, also come after the
    // subcommand's name.
    auto* previewing = app.add_subcommand("preview", "Compose one document into a PNG")->fallthrough();
    previewing->add_option("document", options.document, "Its class name, such as Room1Main")->required();
    previewing
        ->add_option("--on", options.on, "Objects to switch on, by name or as Document.object; wildcards are allowed")
        ->delimiter(',');
    previewing->add_option("--off", options.off, "Objects to switch off")->delimiter(',');
    previewing->add_option("--scale", options.scale, "Pixels to the unit")->check(CLI::Range(0.1, 8.0));
    previewing->add_flag("--whole", options.whole, "Show the bleed too");
    previewing->add_flag("--areas", options.areas, "Outline what takes taps");
    previewing->add_flag("--apart", options.apart, "Every picture but the background by itself");
    previewing->add_option("-o,--output", output, "A bare file name goes into build/preview");

    auto* checking =
        app.add_subcommand("echoes", "Look for echoes that paint beyond their props; sheets go into build/echoes")
            ->fallthrough();
    checking->add_option("rooms", names, "Room1, ...; by default all");
    // On a parse error or --help the macro itself returns from main, before a project is opened.
    CLI11_PARSE(app, argc, argv);

    try {
        const Project project(root);
        if (previewing->parsed()) {
            writePreview(project, options, output);
        } else if (checking->parsed()) {
            writeEchoCheck(project, foldersNamed(project, names), options.jobs);
        } else {
            fmt::print("{} rendered\n", exportFolders(project, foldersNamed(project, names), options.jobs));
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
