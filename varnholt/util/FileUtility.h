#pragma once

#include "runtime/display/Image.h"
#include "runtime/storage/Files.h"

#include <filesystem>
#include <string>

namespace varnholt {

/// Reads the game's files, on any thread. Writing is in runtime/storage/Files.h.
class FileUtility {
public:
    /// Throws when the file can't be read.
    static runtime::Bytes readBytesFromFile(const std::filesystem::path& file);
    /// The whole file, as UTF-8 without a byte order mark. Throws when it can't be read.
    static std::string readTextFromFile(const std::filesystem::path& file);
    /// Null when the file is no PNG or JPEG that can be read. Slow, so meant for the background.
    static runtime::ImagePtr readBitmapFromFile(const std::filesystem::path& file);

    static const std::filesystem::path& storageDirectory();
};

} // namespace varnholt
