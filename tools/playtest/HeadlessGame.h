#pragma once

#include "runtime/Runtime.h"
#include "tests/support/TemporaryFolder.h"
#include "varnholt/Main.h"

#include <filesystem>
#include <optional>

namespace playtest {

struct GameOptions {
    varnholt::BuildSettings settings;
    runtime::Extensions extensions;
    runtime::Size size{1280, 720};
    std::string language = "en";
    /// See runtime::Device. Under the sanitizers, decoding is most of what a test costs.
    bool showsPictures = true;
    /// See runtime::Device; its default when empty.
    std::optional<std::size_t> pictureBudget;
    /// Where the saves are kept. A temporary folder when empty.
    std::filesystem::path home;
    /// Where the game looks for its data from. The folder of this executable when empty.
    std::filesystem::path applicationDirectory;
    bool hasAudio = false;
};

/// The real game on a virtual clock, without a window. Time passes only when the runtime is told so.
class HeadlessGame {
public:
    explicit HeadlessGame(GameOptions options = {});

    /// Ends the game without warning, and starts it again on the same saves.
    void restart();

    runtime::Runtime& runtime() { return *_runtime; }
    varnholt::Menu& menu() const { return _main->menu(); }
    /// The links that the game has opened, which go nowhere else.
    const std::vector<std::string>& openedLinks() const { return _openedLinks; }

private:
    GameOptions _options;
    std::optional<support::TemporaryFolder> _temporaryHome;
    std::vector<std::string> _openedLinks;
    std::unique_ptr<runtime::Runtime> _runtime;
    varnholt::Main* _main = nullptr;
};

} // namespace playtest
