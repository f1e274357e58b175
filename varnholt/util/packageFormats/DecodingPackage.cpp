#include "varnholt/util/packageFormats/DecodingPackage.h"

#include "runtime/Runtime.h"
#include "runtime/display/ImageHeader.h"

#include <mutex>
#include <stdexcept>

namespace varnholt {

namespace {

/// One for each size: the sanitizers make every large allocation dear, even one that is never touched.
runtime::ImagePtr blankPicture(runtime::Size size) {
    static std::mutex mutex;
    static std::map<std::pair<int, int>, runtime::ImagePtr> blanks;
    const std::lock_guard lock(mutex);
    runtime::ImagePtr& blank = blanks[{size.width, size.height}];
    if (!blank) {
        blank = std::make_shared<runtime::Image>(size, runtime::Pixel{}, PICTURE_DENSITY);
    }
    return blank;
}

} // namespace

void DecodingPackage::load(const std::filesystem::path& path) {
    dispose();
    _path = path;
    Decoders decoders;
    try {
        decoders = open(path);
    } catch (const std::runtime_error& error) {
        runtime::timers().after(_loading, 0, [this, reason = std::string(error.what())] { fail(reason); });
        return;
    }

    _assetCount = decoders.size();
    if (decoders.empty()) {
        runtime::timers().after(_loading, 0, [this] { finish(); });
    }
    for (auto& [assetId, decoder] : decoders) {
        runtime::background().run(
            _loading,
            [decoder = std::move(decoder)]() -> runtime::ImagePtr {
                try {
                    return decoder();
                } catch (const std::exception&) {
                    return nullptr;
                }
            },
            [this, assetId = assetId](runtime::ImagePtr image) { onDecoded(assetId, std::move(image)); });
    }
}

std::shared_ptr<runtime::Bitmap> DecodingPackage::createBitmap(const std::string& assetId) const {
    const auto image = _images.find(assetId);
    return std::make_shared<runtime::Bitmap>(image == _images.end() ? nullptr : image->second);
}

void DecodingPackage::dispose() {
    _loading.renew();
    _images.clear();
}

runtime::Bytes DecodingPackage::read(const std::filesystem::path& file) {
    auto bytes = runtime::readFile(file);
    if (!bytes) {
        throw std::runtime_error("Can't open the file");
    }
    return std::move(*bytes);
}

runtime::ImagePtr DecodingPackage::decode(std::span<const std::uint8_t> bytes) {
    if (runtime::device().showsPictures) {
        return runtime::decodeImage(bytes, PICTURE_DENSITY);
    }
    const auto size = runtime::measureImage(bytes);
    return size ? blankPicture(*size) : nullptr;
}

void DecodingPackage::adopt(Images images) {
    dispose();
    _images = std::move(images);
    runtime::timers().after(_loading, 0, [this] { complete.emit(); });
}

void DecodingPackage::onDecoded(const std::string& assetId, runtime::ImagePtr image) {
    if (!image) {
        fail("Can't decode the picture " + assetId);
        return;
    }
    _images[assetId] = std::move(image);
    if (_images.size() == _assetCount) {
        finish();
    }
}

void DecodingPackage::finish() {
    onLoaded(_path, _images);
    complete.emit();
}

void DecodingPackage::fail(const std::string& reason) {
    dispose();
    failed.emit(_path.string() + ": " + reason);
}

} // namespace varnholt
