/*
 * Plays a script of commands against the game without a window, with standard output handed to the
 * driver. The options are bound to variables that already hold their defaults, then the whole
 * script is read, and the game is built last, so a script that can't be read ends the run before
 * the game starts. An exception goes to standard error and gives a failing exit status.
 */
#include "runtime/Log.h"
#include "tools/playtest/Driver.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

namespace {

std::vector<playtest::Command> readScript(const std::string& path) {
    if (path == "-") {
        return playtest::parseScript(std::cin, path);
    }
    std::ifstream file(path);
    if (!file) {
        playtest::fail("{}: can't be read", path);
    }
    return playtest::parseScript(file, path);
}

} // namespace

int main(int argc, char** argv) {
    playtest::GameOptions options{.settings = varnholt::configuredBuildSettings()};
    // Must be set before the options are declared, since capture_default_str copies the value it
    // finds into the help text.
    options.settings.store = "GooglePlay";
    // A run must not depend on what a server offers today.
    options.settings.iconsLink.clear();
    std::string size = "1280x720";
    std::string script;
    bool showsLog = false;

    CLI::App app("Plays Vexholm from a script, without a window. See docs/playtest.md.");
    app.add_option("--store", options.settings.store, "GooglePlay, Amazon, AppStore or Test")->capture_default_str();
    app.add_option("--size", size, "The window's size")->capture_default_str();
    app.add_option("--language", options.language, "The device's language")->capture_default_str();
    app.add_option("--home", options.home, "Keep the saves in this folder");
    app.add_flag("--debugger", options.settings.isDebugger, "Be a debugger build, in which End finishes a room");
    app.add_flag("--log", showsLog, "Write the game's debug log to standard error");
    app.add_option("script", script, "A file, or - for standard input")->required();
    // Returns from main by itself on --help or a bad option.
    CLI11_PARSE(app, argc, argv);

    try {
        runtime::setLogEcho(showsLog);
        options.size = playtest::parseSize(size);
        const auto commands = readScript(script);
        playtest::HeadlessGame game(std::move(options));
        playtest::Driver driver(game, std::cout);
        for (const playtest::Command& command : commands) {
            driver.run(command);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
