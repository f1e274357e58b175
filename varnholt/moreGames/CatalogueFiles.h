#pragma once

#include "varnholt/moreGames/Catalogue.h"

#include <filesystem>

namespace varnholt {

/// The two copies of the catalogue and its pictures: the preinstalled one and the downloaded one, which is preferred.
class CatalogueFiles {
public:
    static constexpr const char* ICONS_DIRECTORY_NAME = "IconsForOtherGames";
    static constexpr const char* ICON_FILE_NAME = "Icon.jpg";
    static constexpr const char* TITLE_FILE_NAME = "Title.png";

    /// A downloaded file, by its path in the catalogue's folder.
    struct File {
        std::filesystem::path path;
        std::vector<std::uint8_t> bytes;
    };

    explicit CatalogueFiles(std::string xmlName);

    const std::string& xmlName() const { return _xmlName; }
    /// Empty when neither copy can be read.
    Catalogue current() const;
    /// Empty when neither copy has this picture of the game.
    std::filesystem::path findPicture(const Catalogue::Game& game, const char* fileName) const;
    /// Puts the files, the catalogue last, in place of the downloaded copy. When they can't be written, that is logged,
    /// the old copy stays and the answer is false.
    bool replace(const std::vector<File>& files) const;

private:
    std::optional<Catalogue> read(const std::filesystem::path& folder) const;
    void removeOldContent() const;

    std::string _xmlName;
    std::filesystem::path _downloaded;
    std::filesystem::path _preinstalled;
};

} // namespace varnholt
