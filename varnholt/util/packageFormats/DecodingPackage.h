#pragma once

#include "runtime/storage/Files.h"
#include "varnholt/util/packageFormats/IPackage.h"

#include <cstdint>
#include <functional>
#include <map>
#include <span>

namespace varnholt {

/// What the package formats share: all pictures are decoded side by side in the background while the package loads,
/// and each is then shared by all its bitmaps.
class DecodingPackage : public IPackage {
public:
    void load(const std::filesystem::path& path) override;
    std::shared_ptr<runtime::Bitmap> createBitmap(const std::string& assetId) const override;
    void dispose() override;

protected:
    /// Runs on another thread. Answers null, or throws std::runtime_error, when the picture is damaged.
    using Decoder = std::function<runtime::ImagePtr()>;
    using Decoders = std::map<std::string, Decoder>;
    using Images = std::map<std::string, runtime::ImagePtr>;

    /// Throws std::runtime_error when the file can't be read.
    static runtime::Bytes read(const std::filesystem::path& file);
    static runtime::ImagePtr decode(std::span<const std::uint8_t> bytes);

    /// The package's pictures by asset id. Throws std::runtime_error when the package can't be read.
    virtual Decoders open(const std::filesystem::path& path) const = 0;
    /// Called when all pictures have been decoded, just before `complete` is emitted.
    virtual void onLoaded(const std::filesystem::path& /*path*/, const Images& /*images*/) const {}
    /// In place of a load: takes pictures that are decoded already, and completes on the next turn.
    void adopt(Images images);

private:
    void onDecoded(const std::string& assetId, runtime::ImagePtr image);
    void finish();
    void fail(const std::string& reason);

    std::filesystem::path _path;
    Images _images;
    std::size_t _assetCount = 0;
    runtime::Lifetime _loading;
};

} // namespace varnholt
