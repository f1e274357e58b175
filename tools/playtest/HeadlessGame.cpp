/*
 * Builds a runtime with the game inside it, and does so again on each restart. The constructor
 * first settles the two folders in _options, since restart reads them every time; the unchanged
 * home is what carries the saves over.
 */
#include "tools/playtest/HeadlessGame.h"

namespace playtest {

HeadlessGame::HeadlessGame(GameOptions options) : _options(std::move(options)) {
    if (_options.home.empty()) {
        _options.home = _temporaryHome.emplace().path();
    }
    if (_options.applicationDirectory.empty()) {
        _options.applicationDirectory = runtime::Device::detect().applicationDirectory;
    }
    restart();
}

void HeadlessGame::restart() {
    runtime::Device device{
        .applicationDirectory = _options.applicationDirectory,
        .storageDirectory = _options.home / ".local/share/vexholm",
        .homeDirectory = _options.home,
        .preferredLanguages = {_options.language},
        .hasAudio = _options.hasAudio,
        .showsPictures = _options.showsPictures,
    };
    device.pictureBudget = _options.pictureBudget.value_or(device.pictureBudget);
    device.launchLink = [this](const std::string& url) {
        _openedLinks.push_back(url);
        return true;
    };
    // Ends the old runtime before the next is built, as assigning alone would have both alive at
    // once.
    _runtime.reset();
    _runtime = std::make_unique<runtime::Runtime>(std::move(device), _options.size);
    // The same seed at each start keeps runs repeatable.
    _runtime->seedRandom(1);
    _main = &runtime::stage().emplaceChild<varnholt::Main>(_options.settings, _options.extensions);
}

} // namespace playtest
