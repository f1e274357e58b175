#pragma once

#include "tools/exporter/model/Document.h"
#include "tools/exporter/model/SoundTable.h"

#include <variant>

namespace exporter {

/// A folder of documents, whose pictures form one asset package.
struct Package {
    fs::path folder;
    /// Where the pictures go, below Assets.
    std::string destination;
    /// Built into the program, each picture as a colour image and a mask.
    bool isEmbedded = false;
    std::vector<Document> documents;
    std::vector<SoundTable> soundTables;

    const Document* findDocument(std::string_view name) const;
    /// The object that draws the picture of this id, or null.
    const Object* findAsset(const std::string& id) const;
};

/// One thing to export.
struct Asset {
    struct Picture {
        Drawing drawing;
        /// Below Assets. Without an extension the picture decides: JPEG when it is opaque, else PNG.
        std::string file;
        bool withMask = false;
    };
    struct Sound {};

    std::string id;
    /// The document or the recipe.
    fs::path source;
    std::string hash;
    std::variant<Picture, Sound> content;
};

/// Where the sources and the exports lie.
class Project {
public:
    explicit Project(const fs::path& root) : _root(fs::absolute(root).lexically_normal()) {}

    const fs::path& root() const { return _root; }
    fs::path assets() const { return _root / "Assets"; }
    fs::path documents() const { return _root / "documents"; }
    fs::path sounds() const { return _root / "sounds"; }

    /// Every folder that has an index of its own: the packages and the groups of recipes.
    std::vector<fs::path> sourceFolders() const;
    /// Throws SourceError for a faulty source.
    Package readPackage(const fs::path& folder) const;
    /// The package that holds the document of this class name.
    Package readPackageOf(const std::string& documentName) const;
    std::vector<Asset> assetsOf(const fs::path& folder) const;

    /// One line for each export that is missing, out of date or left over.
    std::vector<std::string> findStaleExports() const;

private:
    std::vector<fs::path> packageFolders() const;

    fs::path _root;
};

} // namespace exporter
