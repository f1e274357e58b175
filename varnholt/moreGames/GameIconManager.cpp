/*
 * Picks games from the current catalogue and turns them into display entries, and owns the update
 * that renews the catalogue. Each request reads the catalogue from disk again, so it sees a
 * finished update without being told. An entry starts with placeholders, then passes through
 * loadPicture, which decodes in the background and hands it on. A missing or damaged picture still
 * lets the entry through, so the callers' counts and chains complete.
 */
#include "varnholt/moreGames/GameIconManager.h"

#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "varnholt/moreGames/DownloadedIcons.h"
#include "varnholt/util/Assert.h"
#include "varnholt/util/FileUtility.h"
#include "varnholt/util/Platform.h"
#include "varnholt/util/Utility.h"

namespace varnholt {

namespace {

using OnEntry = std::function<void(GameIcon)>;

/// The entry of a game, still with its placeholder pictures. `game` is null for an id that names none.
GameIcon describe(const Catalogue& catalogue, const Catalogue::Game* game) {
    GameIcon entry;
    // In a TEST build the link keeps its initial "#".
    if (Platform::store() != Platform::TEST) {
        entry.link = game ? game->storeLink : "";
    }
    // Without title texts, the entry keeps its initial " ".
    if (catalogue.hasTitleTexts()) {
        entry.titleText = game ? game->titleText : "";
    }
    return entry;
}

/// Hands on the entry once the picture has been decoded into `bitmap`, or has turned out to be missing or damaged.
void loadPicture(const runtime::Lifetime& owner, const std::filesystem::path& file, const GameIcon& entry,
                 std::shared_ptr<runtime::Bitmap> GameIcon::*bitmap, const OnEntry& onReady) {
    if (file.empty()) {
        onReady(entry);
        return;
    }
    runtime::background().run(
        owner, [file] { return FileUtility::readBitmapFromFile(file); },
        [file, entry, bitmap, onReady](runtime::ImagePtr image) {
            // Copies of an entry share their bitmaps, so the image set through this captured copy
            // also shows in the entry handed on. When decoding fails, the white placeholder stays.
            if (image) {
                (entry.*bitmap)->setImage(std::move(image));
            } else {
                runtime::log("The picture {} is damaged or too large", file.string());
            }
            onReady(entry);
        });
}

void buildEntry(const runtime::Lifetime& owner, const CatalogueFiles& files, const Catalogue& catalogue,
                const std::string& id, const OnEntry& onReady) {
    // The pointer leads into the caller's catalogue, which may be gone before decoding ends.
    // Whatever is needed later is therefore copied into the entry now.
    const Catalogue::Game* game = catalogue.find(id);
    const auto icon = game ? files.findPicture(*game, CatalogueFiles::ICON_FILE_NAME) : "";
    loadPicture(owner, icon, describe(catalogue, game), &GameIcon::icon, onReady);
}

} // namespace

GameIconManager& GameIconManager::shared() {
    static GameIconManager instance;
    return instance;
}

// Defined here, where DownloadedIcons is a complete type; the unique_ptr member can't destroy it
// with the header's forward declaration alone.
GameIconManager::GameIconManager() = default;
GameIconManager::~GameIconManager() = default;

void GameIconManager::init(const std::string& xmlName) {
    _xmlName = xmlName;
    _update.reset();
}

void GameIconManager::sync(const std::string& url, const std::string& gameId) {
    Assert(!_xmlName.empty(), "Call init before sync!");
    _gameId = gameId;
    // With an empty address, an update already under way is left running.
    if (!url.empty()) {
        _update = std::make_unique<DownloadedIcons>(url, CatalogueFiles(_xmlName), [this] { synced.emit(); });
    }
}

void GameIconManager::getFeaturedGameIcon(const runtime::Lifetime& owner, const OnEntry& callback) const {
    const CatalogueFiles files(_xmlName);
    const Catalogue catalogue = files.current();
    if (catalogue.featuredIds.empty()) {
        return;
    }
    const std::string id = Utility::shuffle(catalogue.featuredIds).front();
    const Catalogue::Game* game = catalogue.find(id);
    // Looked up now, because the catalogue and its files object no longer exist when the icon's
    // callback runs later.
    const auto title = game ? files.findPicture(*game, CatalogueFiles::TITLE_FILE_NAME) : "";
    // The reference to `owner` is safe: this runs only while it lasts.
    buildEntry(owner, files, catalogue, id, [&owner, title, callback](const GameIcon& entry) {
        loadPicture(owner, title, entry, &GameIcon::title,
                    [callback](const GameIcon& ready) { Utility::execute(callback, ready); });
    });
}

void GameIconManager::getMoreGamesIcons(const runtime::Lifetime& owner,
                                        const std::function<void(std::vector<GameIcon>)>& callback,
                                        int quantity) const {
    const CatalogueFiles files(_xmlName);
    const Catalogue catalogue = files.current();
    std::vector<std::string> ids = Utility::shuffle(catalogue.moreGamesIds);
    // The running game must not advertise itself.
    std::erase(ids, _gameId);
    // Tests the catalogue's list and not what is left of it. If the list names only this game, the
    // loop below fills up with plain placeholders instead.
    if (catalogue.moreGamesIds.empty()) {
        // An id that names no game, for an entry whose tap opens nothing.
        ids.emplace_back();
    }

    // Shared with the callbacks, as the pictures may finish decoding after this method has
    // returned.
    const auto entries = std::make_shared<std::vector<GameIcon>>();
    const OnEntry collect = [entries, quantity, callback](GameIcon entry) {
        entries->push_back(std::move(entry));
        // Entries arrive one by one, and the one that makes the count complete triggers the single
        // callback.
        if (std::ssize(*entries) == quantity) {
            Utility::execute(callback, std::move(*entries));
        }
    };
    for (int index = 0; index < quantity; ++index) {
        if (index < std::ssize(ids)) {
            buildEntry(owner, files, catalogue, ids[index], collect);
        } else {
            // Collected at once, so a placeholder can come before a real game. With a quantity of
            // 2 and one game left, the placeholder is added while the game's icon is still being
            // decoded, and the game comes second.
            collect({});
        }
    }
}

} // namespace varnholt
