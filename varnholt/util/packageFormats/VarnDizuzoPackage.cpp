/*
 * Reads a whole file into memory and cuts it into spans, one pair of colour and mask for each
 * asset. The header and size table are checked while the package opens, the pictures themselves
 * later by the openers in the background. The openers and decoders all share ownership of the one
 * file buffer that their spans point into.
 */
#include "varnholt/util/packageFormats/VarnDizuzoPackage.h"

#include "runtime/Runtime.h"
#include "runtime/display/ImageHeader.h"
#include "varnholt/util/packageFormats/MaskedBitmapData.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string_view>

namespace varnholt {

namespace {

constexpr std::string_view MAGIC = "VEP0";
constexpr std::size_t NUMBER_SIZE = 4;
/// Half a gigabyte when decoded, which is several times what the menus need.
constexpr std::int64_t MAX_PIXELS = std::int64_t{128} << 20;

using Span = std::span<const std::uint8_t>;

/// Cuts `count` bytes off the front of `rest`.
Span take(Span& rest, std::uint64_t count) {
    // Checked before cutting, because first() and subspan() are undefined for a count beyond the
    // end.
    if (count > rest.size()) {
        throw std::runtime_error("The file ends too early");
    }
    const Span taken = rest.first(count);
    rest = rest.subspan(count);
    return taken;
}

std::uint64_t takeNumber(Span& rest) {
    std::uint64_t number = 0;
    for (const std::uint8_t byte : take(rest, NUMBER_SIZE)) {
        // The first byte is the highest: 00 00 01 2C gives 1 * 256 + 44 = 300.
        number = (number << 8U) | byte;
    }
    return number;
}

} // namespace

std::shared_ptr<runtime::Bitmap> VarnDizuzoPackage::createBitmap(const std::string& assetId) const {
    std::int64_t position = 0;
    // Leaves 0 in place when no number can be read. Going through a number also brings the id into
    // the form of the keys that open makes: "007" becomes "7".
    std::from_chars(assetId.data(), assetId.data() + assetId.size(), position);
    return DecodingPackage::createBitmap(std::to_string(position));
}

DecodingPackage::Openers VarnDizuzoPackage::open(const std::filesystem::path& path) const {
    const auto file = std::make_shared<const runtime::Bytes>(read(path));
    Span rest = *file;
    if (!std::ranges::equal(take(rest, MAGIC.size()), MAGIC)) {
        throw std::runtime_error("Can't read this file");
    }
    const std::uint64_t count = takeNumber(rest);
    // Two sizes of four bytes for each asset, so three assets take 24 bytes. The count has at most
    // 32 bits, so the product fits in 64. A count larger than the file can hold fails here, before
    // the loop.
    Span sizes = take(rest, count * 2 * NUMBER_SIZE);

    Openers openers;
    std::int64_t pixels = 0;
    for (std::uint64_t position = 0; position < count; ++position) {
        // The sizes and the images advance through separate spans. Colour must be taken before
        // mask, since both spans are in that order.
        const Span colorData = take(rest, takeNumber(sizes));
        const Span maskData = take(rest, takeNumber(sizes));
        if (colorData.empty()) {
            throw std::runtime_error("An asset has no colour image");
        }
        // A picture that can't be measured adds nothing to the total; its opener throws when it
        // measures it again. Only colour images are counted, and the sum is checked after each
        // one, before any is decoded.
        const runtime::Size size = runtime::measureImage(colorData).value_or(runtime::Size{});
        pixels += std::int64_t{size.width} * size.height;
        if (pixels > MAX_PIXELS) {
            throw std::runtime_error("The pictures are too large");
        }
        // Holding the file keeps the two spans valid.
        openers[std::to_string(position)] = [file, colorData, maskData] {
            // Measured only to make a broken mask fail the load instead of the first drawing; the
            // size of the asset is that of its colour image.
            if (!maskData.empty()) {
                measure(maskData);
            }
            return Source{measure(colorData), [file, colorData, maskData]() -> runtime::PixelsPtr {
                              // The base class's decode also covers the device that shows no
                              // pictures, where the mask would make no difference to a blank.
                              if (maskData.empty() || !runtime::device().showsPictures) {
                                  return decode(colorData);
                              }
                              return maskedPixels(colorData, maskData);
                          }};
        };
    }
    return openers;
}

} // namespace varnholt
