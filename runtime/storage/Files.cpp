/*
 * Reads whole files into memory and replaces whole files on disk. The readers share one template
 * that answers nothing when the size query or the read fails, while the text writer goes through
 * writeFile, which throws. A write fills and syncs a temporary file beside the target and only
 * then renames it over the target.
 */
#include "runtime/storage/Files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>

namespace runtime {

namespace {

namespace fs = std::filesystem;

template <typename Buffer>
std::optional<Buffer> readWhole(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) {
        return std::nullopt;
    }
    // The size is measured before the read, so a file that shrinks in between comes up short and
    // counts as unreadable.
    Buffer buffer(size, 0);
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(buffer.data()), static_cast<std::streamsize>(size))) {
        return std::nullopt;
    }
    return buffer;
}

/// Answers the errno of the step that failed, or 0.
int writeAndSync(const fs::path& path, std::span<const std::uint8_t> bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wbe");
    if (!file) {
        return errno;
    }
    const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // The first failing step ends the chain, and its errno is kept before fclose can change it.
    const int error = written && std::fflush(file) == 0 && fsync(fileno(file)) == 0 ? 0 : errno;
    return std::fclose(file) == 0 ? error : errno;
}

} // namespace

bool pathExists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

std::optional<Bytes> readFile(const fs::path& path) {
    return readWhole<Bytes>(path);
}

std::optional<std::string> readTextFile(const fs::path& path) {
    return readWhole<std::string>(path);
}

void writeFile(const fs::path& path, std::span<const std::uint8_t> bytes) {
    // A bare file name has an empty parent path until it is made absolute.
    fs::create_directories(fs::absolute(path).parent_path());
    // The process id keeps two running copies of the game out of each other's temporary file.
    const fs::path temporary = path.string() + "." + std::to_string(getpid()) + ".tmp";
    std::error_code error(writeAndSync(temporary, bytes), std::generic_category());
    if (!error) {
        // Both names share a folder, so the rename replaces the target in one step.
        fs::rename(temporary, path, error);
    }
    if (error) {
        unlink(temporary.c_str());
        throw std::system_error(error, "Can't write " + path.string());
    }
}

void writeTextFile(const fs::path& path, std::string_view text) {
    writeFile(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

} // namespace runtime
