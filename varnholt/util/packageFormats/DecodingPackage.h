#pragma once

#include "runtime/display/Picture.h"
#include "runtime/storage/Files.h"
#include "varnholt/util/packageFormats/IPackage.h"

#include <cstdint>
#include <functional>
#include <map>
#include <span>

namespace varnholt {

/// What the package formats share. While the package loads, its pictures are read and measured side by side in the
/// background; each is then kept compressed, decoded when it is first drawn, and shared by all its bitmaps.
class DecodingPackage : public IPackage {
public:
    void load(const std::filesystem::path& path) override;
    std::shared_ptr<runtime::Bitmap> createBitmap(const std::string& assetId) const override;
    void dispose() override;

protected:
    /// A picture as it is stored: its size, and how to decode it on any thread.
    struct Source {
        runtime::Size size;
        runtime::Picture::Decoder decoder;
    };
    /// Runs on another thread, and throws std::runtime_error when the picture can't be read or measured.
    using Opener = std::function<Source()>;
    using Openers = std::map<std::string, Opener>;
    using Pictures = std::map<std::string, runtime::PicturePtr>;

    /// Throws std::runtime_error when the file can't be read.
    static runtime::Bytes read(const std::filesystem::path& file);
    /// Throws std::runtime_error when the bytes are no picture of a size that can be decoded.
    static runtime::Size measure(std::span<const std::uint8_t> bytes);
    static runtime::PixelsPtr decode(std::span<const std::uint8_t> bytes);

    /// The package's pictures by asset id. Throws std::runtime_error when the package can't be read.
    virtual Openers open(const std::filesystem::path& path) const = 0;
    /// Called when all pictures have been read, just before `complete` is emitted.
    virtual void onLoaded(const std::filesystem::path& /*path*/, const Pictures& /*pictures*/) const {}
    /// In place of a load: takes pictures that were read before, and completes on the next turn.
    void adopt(Pictures pictures);

private:
    void onOpened(const std::string& assetId, std::optional<Source> source);
    void finish();
    void fail(const std::string& reason);

    std::filesystem::path _path;
    Pictures _pictures;
    std::size_t _assetCount = 0;
    runtime::Lifetime _loading;
};

} // namespace varnholt
