#pragma once

#include "runtime/display/Image.h"
#include "runtime/storage/Files.h"

#include <filesystem>
#include <string>

namespace varnholt {

/// The game's files. Reading and writing are safe on any thread.
class FileUtility {
public:
    /// Throws when the file can't be read.
    static runtime::Bytes readBytesFromFile(const std::filesystem::path& file);
    /// The whole file, as UTF-8 without a byte order mark. Throws when it can't be read.
    static std::string readTextFromFile(const std::filesystem::path& file);
    /// Null when the file is no PNG or JPEG that can be read, or is too large for an icon. Slow, so meant for the
    /// background.
    static runtime::ImagePtr readBitmapFromFile(const std::filesystem::path& file);

    // These two are all or nothing, create the missing folders, and throw std::system_error.
    static void writeBytesToFile(std::span<const std::uint8_t> bytes, const std::filesystem::path& file) {
        runtime::writeFile(file, bytes);
    }
    static void writeTextToFile(std::string_view text, const std::filesystem::path& file) {
        runtime::writeTextFile(file, text);
    }

    /// The game's private folder.
    static const std::filesystem::path& storageDirectory();
    /// The folder of the executable.
    static const std::filesystem::path& applicationDirectory();
};

} // namespace varnholt
