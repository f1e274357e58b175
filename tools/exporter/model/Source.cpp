/*
 * Gives the rest of the exporter its basic tools for files, text, numbers and hashes. They are
 * strict and repeatable: failures to open or write a file and malformed numbers are thrown, and
 * the same input gives the same order and the same hash on each run.
 */
#include "tools/exporter/model/Source.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <sstream>

namespace exporter {

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error(fmt::format("{}: can't be read", path.string()));
    }
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

void writeFile(const fs::path& path, std::string_view content) {
    if (fs::exists(path) && readFile(path) == content) {
        return;
    }
    fs::create_directories(fs::absolute(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushing here brings a write error to light while it can still be thrown; the destructor of
    // the stream would swallow it.
    if (!(file << content).flush()) {
        throw std::runtime_error(fmt::format("{}: can't be written", path.string()));
    }
}

std::vector<fs::path> listFolder(const fs::path& folder) {
    if (!fs::is_directory(folder)) {
        return {};
    }
    std::vector<fs::path> entries(fs::directory_iterator(folder), {});
    // A directory iterator promises no order, so without sorting the results could differ between
    // machines.
    std::sort(entries.begin(), entries.end());
    return entries;
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    auto start = text.find_first_not_of(separators);
    while (start != std::string_view::npos) {
        const auto end = text.find_first_of(separators, start);
        // For the last piece, end may be npos. substr then cuts at the end of the text, and the
        // next search finds nothing, which ends the loop.
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

double parseNumber(std::string_view text) {
    double value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // Checking the end refuses "12px", of which from_chars would read just the 12. Leading blanks
    // and a plus sign are refused as well.
    if (error != std::errc() || end != last) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a number", text));
    }
    return value;
}

std::string hashOf(std::string_view content) {
    // FNV-1a.
    std::uint64_t hash = 0xcbf29ce484222325;
    // The bytes must be unsigned: a negative char would be widened with set upper bits and change
    // the hash on platforms where char is signed.
    for (const unsigned char byte : content) {
        hash = (hash ^ byte) * 0x100000001b3;
    }
    return fmt::format("{:016x}", hash);
}

} // namespace exporter
