#pragma once

#include "runtime/events/Lifetime.h"
#include "runtime/storage/Files.h"
#include "varnholt/moreGames/CatalogueFiles.h"

#include <deque>
#include <functional>

namespace varnholt {

/// One update of the catalogue. It starts when made, and is abandoned when destroyed. Nothing is stored until the last
/// picture has arrived.
class DownloadedIcons {
public:
    /// `onStored` runs only when a newer catalogue has been stored.
    DownloadedIcons(std::string server, CatalogueFiles files, std::function<void()> onStored);

private:
    struct Picture {
        std::string link;
        std::filesystem::path path;
    };

    void fetch(const std::string& link, std::function<void(runtime::Bytes)> onSuccess);
    void onCatalogue(runtime::Bytes xml);
    void fetchNextPicture();
    void store();

    std::string _server;
    CatalogueFiles _files;
    std::function<void()> _onStored;
    runtime::Bytes _xml;
    std::deque<Picture> _wanted;
    std::vector<CatalogueFiles::File> _arrived;
    runtime::Lifetime _lifetime;
};

} // namespace varnholt
