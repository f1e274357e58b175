/*
 * Generates the C++ for one folder of documents, or fails when exports are stale. Both subcommands
 * open the Project inside main's try block, so an exception ends as a message on standard error
 * and a failing exit status.
 */
#include "tools/exporter/model/Code.h"

#include <CLI/CLI.hpp>

namespace {

using namespace exporter;

void writeCode(const Project& project, const std::string& folderName, const std::string& output) {
    const auto folder = project.documents() / folderName;
    const auto headerName = fs::path(output).filename().string() + ".h";
    // Both texts are complete before the first file is written, so a source that cannot be read
    // leaves the old pair untouched. For the output gen/Room1 the source includes plain Room1.h.
    const auto code = generateCode(project.readPackage(folder), Index::read(folder), headerName);
    writeFile(output + ".h", code.header);
    writeFile(output + ".cpp", code.source);
}

void checkExports(const Project& project) {
    const auto faults = project.findStaleExports();
    // Prints every fault before throwing, so that one run shows them all.
    for (const auto& fault : faults) {
        fmt::print(stderr, "{}\n", fault);
    }
    if (!faults.empty()) {
        throw std::runtime_error("Run scripts/export and commit what it makes.");
    }
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Writes the document classes and sound handlers, and checks that the exports are up to date.");
    std::string root = ".";
    std::string folder;
    std::string output;
    app.add_option("--root", root, "The top of the project");
    app.require_subcommand(1);
    auto* code = app.add_subcommand("code", "Write OUTPUT.h and OUTPUT.cpp from documents/FOLDER");
    code->add_option("folder", folder)->required();
    code->add_option("output", output)->required();
    app.add_subcommand("check", "Fail when an export is missing, out of date or left over");
    CLI11_PARSE(app, argc, argv);

    try {
        if (code->parsed()) {
            writeCode(Project(root), folder, output);
        } else {
            checkExports(Project(root));
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
