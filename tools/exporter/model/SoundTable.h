#pragma once

#include "tools/exporter/model/Source.h"

namespace exporter {

/// The source of one sound handler.
struct SoundTable {
    struct Row {
        std::string pattern;
        std::vector<std::string> sounds;
    };

    std::string name;
    std::vector<Row> rows;

    /// Throws SourceError when a row names a sound that has no recipe below `recipes`.
    static SoundTable read(const fs::path& path, const std::string& name, const fs::path& recipes);
};

} // namespace exporter
