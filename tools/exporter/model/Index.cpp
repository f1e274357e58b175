/*
 * Keeps what an export made as a tab-separated table with one line for each exported thing.
 * Reading and writing share one column order: id, hash, the four numbers of the box, then the
 * files. A caller hands isCurrent a freshly computed hash, which is compared with the recorded one
 * to decide whether the export still stands.
 */
#include "tools/exporter/model/Index.h"

#include <fmt/format.h>

#include <algorithm>

namespace exporter {
namespace {

constexpr auto FILE_NAME = "index.tsv";
constexpr std::size_t FIRST_FILE_COLUMN = 6;

} // namespace

Index Index::read(const fs::path& folder) {
    Index index;
    const auto path = folder / FILE_NAME;
    if (!fs::exists(path)) {
        return index;
    }
    for (const auto& line : split(readFile(path), "\n")) {
        const auto cells = split(line, "\t");
        // Six fixed cells and at least one file make seven. Since split drops empty pieces, a
        // record written without files comes back with six cells and is refused here.
        if (cells.size() <= FIRST_FILE_COLUMN) {
            throw SourceError(path, line, "damaged; delete the file and export again");
        }
        index.records[cells[0]] = {
            .hash = cells[1],
            .box = {parseNumber(cells[2]), parseNumber(cells[3]), parseNumber(cells[4]), parseNumber(cells[5])},
            .files = {cells.begin() + FIRST_FILE_COLUMN, cells.end()}};
    }
    return index;
}

void Index::write(const fs::path& folder) const {
    std::string text;
    // The map yields the ids in sorted order, so equal records give equal text and writeFile
    // leaves the file as it is.
    for (const auto& [id, record] : records) {
        text += fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\n", id, record.hash, record.box.x, record.box.y,
                            record.box.width, record.box.height, fmt::join(record.files, "\t"));
    }
    writeFile(folder / FILE_NAME, text);
}

// The files are looked for but not read, so one that was changed by hand still counts as current.
bool Index::isCurrent(const std::string& id, const std::string& hash, const fs::path& assets) const {
    const auto found = records.find(id);
    return found != records.end() && found->second.hash == hash &&
           std::all_of(found->second.files.begin(), found->second.files.end(),
                       [&](const std::string& file) { return fs::exists(assets / file); });
}

} // namespace exporter
