/*
 * Turns folders of sources into packages and lists of assets, and compares these with what was
 * exported. readPackage reads every document of a folder first and checks the links between them
 * afterwards, as a link may lead to a document that comes later in name order. assetsOf builds on
 * it and gives each asset a hash over all that shapes it here. findStaleExports sets those hashes
 * against the index of each folder, then sweeps the export folders for files that no asset
 * accounts for.
 */
#include "tools/exporter/model/Project.h"

#include "tools/exporter/model/Index.h"

#include <algorithm>
#include <set>

namespace exporter {
namespace {

/// "Room1" for a room's folder; nothing for the others, whose classes are named like their files.
std::string roomOf(const fs::path& folder) {
    return folder.parent_path().filename() == "rooms" ? folder.filename().string() : "";
}

// An SVG whose name begins with a small letter is passed over, so it can lie in the same folder
// without becoming a document.
bool isDocument(const fs::path& file) {
    return file.extension() == ".svg" && std::isupper(file.filename().string().front());
}

// "rooms/Room1/Scene2.svg" gives "Room1Scene2", while "screens/Menu.svg" gives just "Menu".
std::string classNameOf(const fs::path& document) {
    return roomOf(document.parent_path()) + document.stem().string();
}

// A bitmap that has no drawing and is not supplied borrows its picture. The lender has to be in
// the same package, but may be in any of its documents, hence the search through the whole
// package.
void checkBorrowedAssets(const Package& package) {
    for (const auto& document : package.documents) {
        for (const auto* pointer : document.drawingOrder()) {
            const auto& object = *pointer;
            if (object.kind != Kind::Bitmap || object.drawing || object.supplied) {
                continue;
            }
            const auto* lender = package.findAsset(object.asset);
            if (!lender) {
                throw SourceError(document.path, object.name, fmt::format("no object draws {}", object.asset));
            }
            // Only width and height have to agree, and exactly; the positions may differ. A
            // borrower without a frame accepts any lender, but one with a frame needs a lender
            // that has one too.
            const bool sameSize = object.frame && lender->frame && lender->frame->width == object.frame->width &&
                                  lender->frame->height == object.frame->height;
            if (object.frame && !sameSize) {
                throw SourceError(document.path, object.name,
                                  fmt::format("{} needs a data-frame of the same size as this one", object.asset));
            }
        }
    }
}

/// An echo shows an object of a scene of the same room.
void checkEchoes(const Package& package, bool isRoom) {
    for (const auto& document : package.documents) {
        for (const auto& echo : document.echoes) {
            // This throws, so the first fault ends the check. The order of the cases below
            // matters: the scene is known to exist before its objects are searched.
            const auto fault = [&](const std::string& reason) { throw SourceError(document.path, echo.name, reason); };
            const auto* scene = package.findDocument(echo.echo->document);
            if (!isRoom) {
                fault("only the scenes of a room have echoes");
            } else if (!scene || scene->isSheet) {
                fault(fmt::format("the room has no scene {} for data-echo", echo.echo->document));
            } else if (!scene->find(echo.echo->object)) {
                fault(fmt::format("{} has no object {} for data-echo", scene->name, echo.echo->object));
            }
        }
    }
}

} // namespace

const Document* Package::findDocument(std::string_view name) const {
    const auto found = std::find_if(documents.begin(), documents.end(),
                                    [&](const Document& document) { return document.name == name; });
    // The pointer leads into the vector of documents, so it holds only as long as that vector is
    // neither changed nor destroyed.
    return found == documents.end() ? nullptr : &*found;
}

const Object* Package::findAsset(const std::string& id) const {
    for (const auto& document : documents) {
        for (const auto* object : document.drawingOrder()) {
            // Borrowers carry the same id as their lender. Asking for a drawing skips them, so
            // that a borrower can't be taken for its own lender.
            if (object->drawing && object->asset == id) {
                return object;
            }
        }
    }
    return nullptr;
}

// The folders are not checked here: engine and screens are named even if they are missing.
// readPackageOf can live with that because listFolder gives nothing for them.
std::vector<fs::path> Project::packageFolders() const {
    auto folders = listFolder(documents() / "rooms");
    folders.push_back(documents() / "engine");
    folders.push_back(documents() / "screens");
    return folders;
}

std::vector<fs::path> Project::sourceFolders() const {
    auto folders = packageFolders();
    const auto groups = listFolder(sounds() / "recipes");
    folders.insert(folders.end(), groups.begin(), groups.end());
    // Removes missing folders and stray files among the rooms, so that callers get real folders
    // only.
    std::erase_if(folders, [](const fs::path& folder) { return !fs::is_directory(folder); });
    return folders;
}

Package Project::readPackage(const fs::path& folder) const {
    const auto room = roomOf(folder);
    Package package{.folder = folder, .isEmbedded = folder.filename() == "engine"};
    package.destination = package.isEmbedded ? "Embedded/Pictures" : "Data/Menu/Menu";
    if (!room.empty()) {
        package.destination = "Data/Rooms/" + room;
    }
    // A sound table gets the room's name at its end, where a document has it in front: "Taps.txt"
    // in Room1 is read as "TapsRoom1".
    for (const auto& file : listFolder(folder)) {
        if (isDocument(file)) {
            package.documents.push_back(Document::read(file, classNameOf(file)));
        } else if (file.extension() == ".txt") {
            package.soundTables.push_back(SoundTable::read(file, file.stem().string() + room, sounds() / "recipes"));
        }
    }
    // Both checks look things up across the package and therefore have to wait until the loop has
    // read all documents.
    checkBorrowedAssets(package);
    checkEchoes(package, !room.empty());
    return package;
}

Package Project::readPackageOf(const std::string& documentName) const {
    for (const auto& folder : packageFolders()) {
        for (const auto& file : listFolder(folder)) {
            if (isDocument(file) && classNameOf(file) == documentName) {
                return readPackage(folder);
            }
        }
    }
    throw std::runtime_error(fmt::format("There is no document {}", documentName));
}

std::vector<Asset> Project::assetsOf(const fs::path& folder) const {
    std::vector<Asset> assets;
    // The paths are compared as text, so the folder must be spelled as sourceFolders gives it. A
    // relative path to the same folder would be read as a package of documents.
    if (folder.parent_path() == sounds() / "recipes") {
        // These two files go into the hash of every recipe, so a change to either puts all sounds
        // out of date.
        const auto studio = readFile(sounds() / "instruments.orc") + readFile(sounds() / "render.sh");
        for (const auto& recipe : listFolder(folder)) {
            if (recipe.extension() == ".sco") {
                assets.push_back({recipe.stem().string(), recipe, hashOf(studio + readFile(recipe)), Asset::Sound{}});
            }
        }
        return assets;
    }
    const auto package = readPackage(folder);
    for (const auto& document : package.documents) {
        for (const auto* pointer : document.drawingOrder()) {
            const auto& object = *pointer;
            if (object.drawing) {
                const bool isNamed = !object.file.empty();
                const Asset::Picture picture{.drawing = *object.drawing,
                                             .file = isNamed ? object.file : package.destination + "/" + object.asset,
                                             .withMask = package.isEmbedded && !isNamed};
                // The file's path is part of the hash, so a picture that is to go elsewhere is out
                // of date even if its drawing is the same.
                assets.push_back({object.asset, document.path, hashOf(picture.drawing.hash() + picture.file), picture});
            }
        }
    }
    return assets;
}

std::vector<std::string> Project::findStaleExports() const {
    std::vector<std::string> faults;
    std::set<fs::path> wanted;
    for (const auto& folder : sourceFolders()) {
        auto index = Index::read(folder);
        for (const auto& asset : assetsOf(folder)) {
            if (!index.isCurrent(asset.id, asset.hash, assets())) {
                faults.push_back(fmt::format("{}: {}: the export is out of date", asset.source.string(), asset.id));
            }
            // Files of an outdated asset count as wanted too, so they are not reported a second
            // time as left over. For an id that is not in the index, the brackets add an empty
            // record, which is harmless as this index is a local copy that is not written back.
            for (const auto& file : index.records[asset.id].files) {
                wanted.insert(assets() / file);
            }
        }
    }
    // Other folders below Assets are not searched. The entries found here and the wanted paths
    // both start from assets(), so they are spelled alike and can be compared.
    for (const auto* exported : {"Data/Rooms", "Data/Menu", "Embedded"}) {
        if (!fs::exists(assets() / exported)) {
            continue;
        }
        for (const auto& entry : fs::recursive_directory_iterator(assets() / exported)) {
            if (entry.is_regular_file() && !wanted.contains(entry.path())) {
                faults.push_back(fmt::format("{}: no source makes this file", entry.path().string()));
            }
        }
    }
    return faults;
}

} // namespace exporter
