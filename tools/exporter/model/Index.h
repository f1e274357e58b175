#pragma once

#include "tools/exporter/model/Source.h"

#include <map>

namespace exporter {

/// What was last exported from a folder of sources: its index.tsv.
struct Index {
    struct Record {
        /// Of the source that it was made from.
        std::string hash;
        /// Where a picture lies on its canvas.
        Box box;
        /// Below Assets.
        std::vector<std::string> files;
    };

    std::map<std::string, Record> records;

    /// Empty when nothing has been exported yet.
    static Index read(const fs::path& folder);
    void write(const fs::path& folder) const;

    /// Whether `id` was exported from a source with this hash, and its files are still there.
    bool isCurrent(const std::string& id, const std::string& hash, const fs::path& assets) const;
};

} // namespace exporter
