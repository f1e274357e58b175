#pragma once

#include "tests/support/ScriptedExtensions.h"
#include "tests/support/TestRuntime.h"
#include "tools/playtest/Driver.h"
#include "tools/playtest/Objects.h"

#include <gmock/gmock.h>

#include <sstream>

/// A fixture that starts the whole game and plays it with scripts of the playtest driver.
class GameTest : public testing::Test {
protected:
    /// A debugger build, so that End finishes a room, whose links and ad units are told apart by their names.
    GameTest() {
        options.extensions = extensions.extensions();
        options.settings = {
            .isDebugger = true,
            .googlePlay = {"banner", "interstitial", "app", "zone", "https://store.test/GooglePlay"},
            .amazon = {.rateGameLink = "https://store.test/Amazon"},
            .appStore = {"banner", "interstitial", "app", "zone", "https://store.test/AppStore"},
            .videoWatchLink = "https://video.test/watch/",
            .videoEmbedLink = "https://video.test/embed/",
            .youtubeIds = {"one", "two"},
            .youtubeSpecialId = "secret",
        };
    }

    /// Ends the game that is running, if any, and starts one from `options`.
    void start() {
        _driver.reset();
        _game.reset();
        _driver.emplace(_game.emplace(options), _output);
    }

    /// Runs the commands, which are separated by semicolons, and answers what they printed. Starts the game if need be.
    std::string play(std::string script) {
        if (!_game) {
            start();
        }
        _output.str("");
        _driver->play(std::move(script));
        return _output.str();
    }

    /// Makes `options` describe an installed game, and answers its data directory, which does not exist yet.
    std::filesystem::path install() {
        options.applicationDirectory = folder.path();
        return folder.path() / "Data";
    }
    static std::filesystem::path sourceData() { return VEXHOLM_SOURCE_DIR "/Assets/Data"; }

    playtest::HeadlessGame& game() { return _game.value(); }
    varnholt::Menu& menu() { return game().menu(); }
    runtime::DisplayObject& object(const std::string& path) { return playtest::findObject(menu(), path); }
    /// The documents of the menu layer, bottom first.
    std::vector<std::string> screens() {
        std::vector<std::string> names;
        for (const auto& screen : menu().viewMenu().children()) {
            if (!screen->name().empty()) {
                names.push_back(screen->name());
            }
        }
        return names;
    }

    support::TemporaryFolder folder;
    support::LogRecorder log;
    support::ScriptedExtensions extensions;
    playtest::GameOptions options;

private:
    std::ostringstream _output;
    std::optional<playtest::HeadlessGame> _game;
    std::optional<playtest::Driver> _driver;
};
