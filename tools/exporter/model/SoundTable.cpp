/*
 * Reads a table of sounds in which each line holds a pattern and, after it, the sounds that belong
 * to it, separated by blanks. Every sound is checked against the recipes while reading, so a table
 * that is returned names only sounds that had a recipe.
 */
#include "tools/exporter/model/SoundTable.h"

namespace exporter {

SoundTable SoundTable::read(const fs::path& path, const std::string& name, const fs::path& recipes) {
    SoundTable table{.name = name};
    for (const auto& line : split(readFile(path), "\n")) {
        const auto words = split(line);
        // Blank lines and lines that begin with # are skipped.
        if (words.empty() || words.front().starts_with('#')) {
            continue;
        }
        const Row row{words.front(), {words.begin() + 1, words.end()}};
        if (row.sounds.empty()) {
            throw SourceError(path, row.pattern, "the pattern names no sound");
        }
        for (const auto& sound : row.sounds) {
            // The part before the first underscore names the folder: "door_open" is looked for as
            // "door/door_open.sco". Without an underscore the whole name is the folder, as in
            // "bell/bell.sco".
            const auto group = sound.substr(0, sound.find('_'));
            if (!fs::exists(recipes / group / (sound + ".sco"))) {
                throw SourceError(path, row.pattern, fmt::format("the sound {} has no recipe", sound));
            }
        }
        table.rows.push_back(row);
    }
    return table;
}

} // namespace exporter
