/*
 * Loads the pictures of a package in the background and reports the outcome by signal. A load
 * collects one opener for each asset id, runs the openers on background threads, and gathers their
 * results in onOpened until as many pictures are held as there were openers. The `_loading`
 * lifetime ties timers and background results to the current load, so renewing it in dispose cuts
 * off whatever is still under way. Subclasses supply the openers and may keep the finished
 * pictures through onLoaded.
 */
#include "varnholt/util/packageFormats/DecodingPackage.h"

#include "runtime/Runtime.h"
#include "runtime/display/ImageHeader.h"

#include <mutex>
#include <stdexcept>

namespace varnholt {

namespace {

/// One for each size: the sanitizers make every large allocation dear, even one that is never touched.
runtime::PixelsPtr blankPicture(runtime::Size size) {
    // Decoders may run on several threads at once, so the map is only touched under the lock. The
    // blank is also made under it, so that two threads asking for the same size share one.
    static std::mutex mutex;
    static std::map<std::pair<int, int>, runtime::PixelsPtr> blanks;
    const std::lock_guard lock(mutex);
    runtime::PixelsPtr& blank = blanks[{size.width, size.height}];
    if (!blank) {
        blank = runtime::blankPixels(size);
    }
    return blank;
}

} // namespace

void DecodingPackage::load(const std::filesystem::path& path) {
    dispose();
    _path = path;
    Openers openers;
    try {
        openers = open(path);
    } catch (const std::runtime_error& error) {
        // Reported on a later turn, like the other outcomes, so that a caller who connects right
        // after load still hears of it.
        runtime::timers().after(_loading, 0, [this, reason = std::string(error.what())] { fail(reason); });
        return;
    }

    _assetCount = openers.size();
    // Without assets no result would ever arrive to finish the load, and the loop below does
    // nothing.
    if (openers.empty()) {
        runtime::timers().after(_loading, 0, [this] { finish(); });
    }
    for (auto& [assetId, opener] : openers) {
        runtime::background().run(
            _loading,
            [opener = std::move(opener)]() -> std::optional<Source> {
                // An exception can't cross to the loop's thread here, so it becomes an empty
                // result, which onOpened reports with the asset id.
                try {
                    return opener();
                } catch (const std::exception&) {
                    return std::nullopt;
                }
            },
            [this, assetId = assetId](std::optional<Source> source) { onOpened(assetId, std::move(source)); });
    }
}

std::shared_ptr<runtime::Bitmap> DecodingPackage::createBitmap(const std::string& assetId) const {
    const auto picture = _pictures.find(assetId);
    return std::make_shared<runtime::Bitmap>(picture == _pictures.end() ? nullptr : picture->second);
}

void DecodingPackage::dispose() {
    _loading.renew();
    _pictures.clear();
}

runtime::Bytes DecodingPackage::read(const std::filesystem::path& file) {
    auto bytes = runtime::readFile(file);
    if (!bytes) {
        throw std::runtime_error("Can't open the file");
    }
    return std::move(*bytes);
}

runtime::Size DecodingPackage::measure(std::span<const std::uint8_t> bytes) {
    const auto size = runtime::measureImage(bytes);
    return size ? *size : throw std::runtime_error("Not a picture");
}

// On a device that shows no pictures the decoding is skipped, and a shared blank of the same size
// stands in. Bytes that can't be measured then give null.
runtime::PixelsPtr DecodingPackage::decode(std::span<const std::uint8_t> bytes) {
    if (runtime::device().showsPictures) {
        return runtime::decodePixels(bytes);
    }
    const auto size = runtime::measureImage(bytes);
    return size ? blankPicture(*size) : nullptr;
}

void DecodingPackage::adopt(Pictures pictures) {
    dispose();
    _pictures = std::move(pictures);
    runtime::timers().after(_loading, 0, [this] { complete.emit(); });
}

void DecodingPackage::onOpened(const std::string& assetId, std::optional<Source> source) {
    if (!source) {
        fail("Can't read the picture " + assetId);
        return;
    }
    _pictures[assetId] = std::make_shared<runtime::Picture>(source->size, PICTURE_DENSITY, std::move(source->decoder));
    // The ids are distinct, so each result adds one entry: with three openers, the third success
    // finishes the load, in whatever order they arrive.
    if (_pictures.size() == _assetCount) {
        finish();
    }
}

// onLoaded comes before the signal, since a listener may dispose of the package and so empty
// `_pictures`.
void DecodingPackage::finish() {
    onLoaded(_path, _pictures);
    complete.emit();
}

void DecodingPackage::fail(const std::string& reason) {
    // Drops the pictures already read and the results still to come, so that a second unreadable
    // picture can't emit `failed` again.
    dispose();
    failed.emit(_path.string() + ": " + reason);
}

} // namespace varnholt
