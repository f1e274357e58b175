#pragma once

#include "varnholt/util/packageFormats/DecodingPackage.h"

namespace varnholt {

/// A folder of pictures named <assetId>.png or <assetId>.jpg. Where there are both, the PNG counts.
class LibraryPackage : public DecodingPackage {
public:
    /// The App Store build reads each library once, and keeps its pictures for the rest of the run.
    void load(const std::filesystem::path& path) override;
    /// Forgets the libraries that were kept.
    static void reset() { libraryRepositoryIOS.clear(); }

private:
    Openers open(const std::filesystem::path& path) const override;
    void onLoaded(const std::filesystem::path& path, const Pictures& pictures) const override;

    static inline std::map<std::filesystem::path, Pictures> libraryRepositoryIOS;
};

} // namespace varnholt
