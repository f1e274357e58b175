/*
 * Reads, searches and replaces the two on-disk copies of the catalogue. A reader gets the
 * downloaded catalogue if it parses, otherwise the preinstalled one, otherwise an empty one.
 * Replacement writes all files to a staging folder, removes what the old catalogue lists, then
 * renames the new files into place. Only the downloaded folder is ever changed, so the
 * preinstalled copy remains as a fallback.
 */
#include "varnholt/moreGames/CatalogueFiles.h"

#include "runtime/Log.h"
#include "runtime/storage/Files.h"
#include "varnholt/util/FileUtility.h"
#include "varnholt/util/Platform.h"

namespace varnholt {

namespace fs = std::filesystem;
using runtime::log;

CatalogueFiles::CatalogueFiles(std::string xmlName)
    : _xmlName(std::move(xmlName)), _downloaded(FileUtility::storageDirectory() / ICONS_DIRECTORY_NAME),
      _preinstalled(Platform::resolvePath(ICONS_DIRECTORY_NAME)) {}

std::optional<Catalogue> CatalogueFiles::read(const fs::path& folder) const {
    const auto xml = runtime::readTextFile(folder / _xmlName);
    return xml ? Catalogue::parse(*xml) : std::nullopt;
}

// An empty catalogue has version 0, so any offered catalogue with a positive version counts as
// newer than it.
Catalogue CatalogueFiles::current() const {
    const auto downloaded = read(_downloaded);
    return downloaded ? *downloaded : read(_preinstalled).value_or(Catalogue{});
}

// The fallback works for each picture, not for the folder as a whole: a game listed in the
// downloaded catalogue may still get its preinstalled picture.
fs::path CatalogueFiles::findPicture(const Catalogue::Game& game, const char* fileName) const {
    for (const fs::path& folder : {_downloaded, _preinstalled}) {
        if (fs::path picture = folder / game.id / fileName; runtime::pathExists(picture)) {
            return picture;
        }
    }
    return {};
}

bool CatalogueFiles::replace(const std::vector<File>& files) const {
    // Everything is written aside first, so that a full disk is found out before the old content goes.
    const fs::path staging = _downloaded.string() + ".new";
    bool replaced = false;
    try {
        // Clears what an interrupted run may have left; a folder that doesn't exist is no error
        // here.
        fs::remove_all(staging);
        for (const File& file : files) {
            FileUtility::writeBytesToFile(file.bytes, staging / file.path);
        }
        removeOldContent();
        log("Saving downloaded content...");
        for (const File& file : files) {
            // A rename doesn't create folders, so the game's own folder must exist first.
            fs::create_directories((_downloaded / file.path).parent_path());
            fs::rename(staging / file.path, _downloaded / file.path);
            log("Saved {}.", file.path.string());
        }
        log("Saving complete!");
        log("---");
        replaced = true;
    } catch (const std::system_error& error) {
        log("Saving the catalogue failed: {}", error.what());
    }
    std::error_code ignored;
    // Runs after success and failure alike. The error_code form doesn't throw, so a failed cleanup
    // can't change the answer.
    fs::remove_all(staging, ignored);
    return replaced;
}

// The old catalogue is the only list of the folders to delete, so it is read first and deleted
// last. If a folder can't be removed, the catalogue is still there to name it on the next try.
void CatalogueFiles::removeOldContent() const {
    const auto old = read(_downloaded);
    if (!old) {
        return;
    }
    log("Removing old content...");
    for (const Catalogue::Game& game : old->games) {
        if (fs::remove_all(_downloaded / game.id) > 0) {
            log("Removed contents of {} directory.", game.id);
        }
    }
    fs::remove(_downloaded / _xmlName);
    log("Removed {}.", _xmlName);
    log("Removing complete!");
    log("---");
}

} // namespace varnholt
