#pragma once

#include "runtime/display/Bitmap.h"

#include <filesystem>
#include <memory>
#include <string>

namespace varnholt {

/// Exported pictures, in a package or built in, have two pixels to the unit.
inline constexpr double PICTURE_DENSITY = 2;

/// A store of pictures. Listen, `load`, wait for `complete`, then create bitmaps. Each `load` ends in exactly one of
/// the two signals, always on a later turn of the loop, unless the package is disposed of or destroyed first.
class IPackage {
public:
    virtual ~IPackage() = default;

    virtual void load(const std::filesystem::path& path) = 0;
    /// An id that the package lacks gives a bitmap that shows nothing.
    virtual std::shared_ptr<runtime::Bitmap> createBitmap(const std::string& assetId) const = 0;
    /// Lets go of the pictures.
    virtual void dispose() = 0;

    runtime::Signal<> complete;
    /// The package can't be read or decoded; carries the reason, which has not been logged.
    runtime::Signal<const std::string&> failed;
};

using PackagePtr = std::shared_ptr<IPackage>;

} // namespace varnholt
