#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace runtime {

/// What the game knows of the machine it runs on. Plain data, so that a test can describe any machine.
struct Device {
    /// The folder of the executable.
    std::filesystem::path applicationDirectory;
    /// The game's private folder: persistent stores and downloads.
    std::filesystem::path storageDirectory;
    std::filesystem::path homeDirectory;
    /// Best first, such as "pt-BR".
    std::vector<std::string> preferredLanguages{"en"};
    /// A debugger build has the right-click solvers and the End key.
    bool isDebugger = false;
    bool hasAudio = false;
    /// Where nobody looks, a package's pictures are left blank at their true size, which spares decoding them.
    bool showsPictures = true;
    /// How many bytes of decoded pictures are kept beyond those on the screen: room for those being decoded for the
    /// renderer's stamps ahead, and for what a scene that moves draws from.
    std::size_t pictureBudget = std::size_t{48} << 20;
    /// How many bytes of decoded sound effects are kept beyond those that are playing.
    std::size_t soundBudget = std::size_t{8} << 20;
    /// Hands a link to the system and answers whether it was taken. Go through openLink, which vets the link first.
    std::function<bool(const std::string& url)> launchLink = [](const std::string&) { return false; };
    std::function<void(const std::string& text)> setClipboardText = [](const std::string&) {};

    /// The real machine.
    static Device detect();
};

} // namespace runtime
