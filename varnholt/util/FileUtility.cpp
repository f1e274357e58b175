#include "varnholt/util/FileUtility.h"

#include "runtime/Runtime.h"
#include "runtime/storage/Files.h"

#include <stdexcept>

namespace varnholt {

std::string FileUtility::readTextFromFile(const std::filesystem::path& file) {
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    const auto text = runtime::readTextFile(file);
    if (!text) {
        throw std::runtime_error("Can't read " + file.string());
    }
    return text->substr(text->starts_with(BYTE_ORDER_MARK) ? BYTE_ORDER_MARK.size() : 0);
}

runtime::ImagePtr FileUtility::readBitmapFromFile(const std::filesystem::path& file) {
    const auto bytes = runtime::readFile(file);
    return bytes ? runtime::decodeImage(*bytes) : nullptr;
}

const std::filesystem::path& FileUtility::storageDirectory() {
    return runtime::device().storageDirectory;
}

} // namespace varnholt
