#pragma once

#include "tools/exporter/model/Project.h"

namespace exporter {

/// Brings the exports of the source folders up to date, and deletes those whose source is gone. Answers how many
/// assets it rendered. Throws with every fault that it met, after keeping all that succeeded.
std::size_t exportFolders(const Project& project, const std::vector<fs::path>& folders, unsigned jobs);

} // namespace exporter
