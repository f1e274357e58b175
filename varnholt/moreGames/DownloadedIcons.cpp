/*
 * Runs one update as a chain of downloads: first the catalogue, then its pictures one at a time,
 * then a single store. Each step starts the next from its callback, and the arrived files wait in
 * memory until the queue is empty. A failed download ends the chain, because its success callback
 * never runs. The requests are tied to the object's lifetime, since their callbacks use its
 * members.
 */
#include "varnholt/moreGames/DownloadedIcons.h"

#include "runtime/Log.h"
#include "runtime/net/Download.h"

#include <utility>

namespace varnholt {

using runtime::Bytes;
using runtime::log;

DownloadedIcons::DownloadedIcons(std::string server, CatalogueFiles files, std::function<void()> onStored)
    : _server(std::move(server)), _files(std::move(files)), _onStored(std::move(onStored)) {
    // Asks the member for the name, as the parameter has already been moved from.
    fetch(_files.xmlName(), [this](Bytes xml) { onCatalogue(std::move(xml)); });
}

void DownloadedIcons::fetch(const std::string& link, std::function<void(Bytes)> onSuccess) {
    // Server and link are joined as they are, with no separator put between them.
    runtime::download(_lifetime, _server + link, [this, onSuccess = std::move(onSuccess)](runtime::Download result) {
        if (result.error.empty()) {
            onSuccess(std::move(result.bytes));
        } else {
            runtime::logLine(result.error);
            _arrived.clear();
        }
    });
}

void DownloadedIcons::onCatalogue(Bytes xml) {
    const auto offered = Catalogue::parse(std::string(xml.begin(), xml.end()));
    if (!offered) {
        return;
    }
    const Catalogue current = _files.current();
    // An equal version stops here too: 1.5 offered against 1.5 stored downloads nothing.
    if (!offered->isNewerThan(current)) {
        log("XML is up to date.");
        return;
    }
    log("New version of XML available.");
    log("Old version: {}", current.version);
    log("New version: {}", offered->version);
    log("Downloading new content...");

    // The bytes are kept as received, so that the stored file is the server's own text and not a
    // rebuilt one.
    _xml = std::move(xml);
    for (const Catalogue::Game& game : offered->games) {
        // Queuing both would also give two files one path: the first rename in
        // CatalogueFiles::replace would take the staged file and the second would find none.
        if (offered->find(game.id) != &game) {
            // Of two games with one id, only the first can ever be picked.
            continue;
        }
        const std::filesystem::path folder = game.id;
        _wanted.push_back({game.iconLink, folder / CatalogueFiles::ICON_FILE_NAME});
        if (game.titleLink) {
            _wanted.push_back({*game.titleLink, folder / CatalogueFiles::TITLE_FILE_NAME});
        }
    }
    fetchNextPicture();
}

void DownloadedIcons::fetchNextPicture() {
    if (_wanted.empty()) {
        store();
        return;
    }
    // The picture stays at the front of the queue while it is under way, because the callback
    // still needs its link and path.
    fetch(_wanted.front().link, [this](Bytes bytes) {
        // The server's address is a setting of the build, and stays out of the log.
        log("Downloaded {}.", _wanted.front().link);
        _arrived.push_back({_wanted.front().path, std::move(bytes)});
        _wanted.pop_front();
        fetchNextPicture();
    });
}

void DownloadedIcons::store() {
    log("Downloading complete!");
    log("---");
    // The catalogue goes last, so that it is put in place only after all the pictures it names.
    _arrived.push_back({_files.xmlName(), std::move(_xml)});
    // Nothing may use a member after the listener has run, here or in the calling methods.
    if (_files.replace(std::exchange(_arrived, {}))) {
        // Moved out first: a listener may start another update, which destroys this one.
        std::exchange(_onStored, {})();
    }
}

} // namespace varnholt
