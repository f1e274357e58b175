#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

using Bytes = std::vector<std::uint8_t>;

// All of these are safe on any thread.

/// False also where the path can't be looked at.
bool pathExists(const std::filesystem::path& path);

/// None unless the path is a file that can be read to its end.
std::optional<Bytes> readFile(const std::filesystem::path& path);
std::optional<std::string> readTextFile(const std::filesystem::path& path);

/// All or nothing: even after a crash the file holds either its old contents or the new ones. Creates the missing
/// folders. Throws std::system_error.
void writeFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
void writeTextFile(const std::filesystem::path& path, std::string_view text);

} // namespace runtime
