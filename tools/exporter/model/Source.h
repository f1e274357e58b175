#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace exporter {

namespace fs = std::filesystem;

/// A fault in a source, as "file: element: reason".
class SourceError : public std::runtime_error {
public:
    SourceError(const fs::path& file, std::string_view element, std::string_view reason)
        : std::runtime_error(fmt::format("{}: {}: {}", file.string(), element, reason)) {}
};

/// In canvas units.
struct Box {
    double x = 0, y = 0, width = 0, height = 0;

    bool operator==(const Box&) const = default;
};

std::string readFile(const fs::path& path);
/// Leaves a file that already has this content untouched, so that nothing is rebuilt for it.
void writeFile(const fs::path& path, std::string_view content);
/// In name order; none when the folder is missing.
std::vector<fs::path> listFolder(const fs::path& folder);

/// The non-empty pieces between any of the separators.
std::vector<std::string> split(std::string_view text, std::string_view separators = " \t\r\n");
/// Throws std::invalid_argument unless the whole text is a number.
double parseNumber(std::string_view text);
/// Sixteen hexadecimal digits, the same on every machine.
std::string hashOf(std::string_view content);

} // namespace exporter
