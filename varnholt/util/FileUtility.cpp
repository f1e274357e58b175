/*
 * Wraps the runtime's file functions and settles how a failed read shows: bytes and text throw,
 * while a bitmap comes back null.
 */
#include "varnholt/util/FileUtility.h"

#include "runtime/Runtime.h"
#include "runtime/display/ImageHeader.h"

#include <stdexcept>

namespace varnholt {

runtime::Bytes FileUtility::readBytesFromFile(const std::filesystem::path& file) {
    auto bytes = runtime::readFile(file);
    if (!bytes) {
        throw std::runtime_error("Can't read " + file.string());
    }
    return std::move(*bytes);
}

std::string FileUtility::readTextFromFile(const std::filesystem::path& file) {
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    const runtime::Bytes bytes = readBytesFromFile(file);
    const std::string text(bytes.begin(), bytes.end());
    // The mark takes 3 bytes, so a marked file of 10 bytes gives 7 characters; an unmarked or
    // empty one is returned whole.
    return text.substr(text.starts_with(BYTE_ORDER_MARK) ? BYTE_ORDER_MARK.size() : 0);
}

runtime::ImagePtr FileUtility::readBitmapFromFile(const std::filesystem::path& file) {
    // These are the icons that a server sent, and a screen shows many at once.
    constexpr int MAX_PIXELS = 2048 * 1024;
    // The size is measured before the slow decoding. The limit is inclusive: 2048 by 1024 is
    // decoded, 2048 by 1025 gives null.
    const auto bytes = runtime::readFile(file);
    const auto size = bytes ? runtime::measureImage(*bytes) : std::nullopt;
    return size && size->width * size->height <= MAX_PIXELS ? runtime::decodeImage(*bytes) : nullptr;
}

const std::filesystem::path& FileUtility::storageDirectory() {
    return runtime::device().storageDirectory;
}

const std::filesystem::path& FileUtility::applicationDirectory() {
    return runtime::device().applicationDirectory;
}

} // namespace varnholt
