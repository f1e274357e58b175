#pragma once

#include "tools/exporter/model/Index.h"
#include "tools/exporter/model/Project.h"

namespace exporter {

struct Code {
    std::string header;
    std::string source;
};

/// The classes of a package's documents and sound tables. The source includes the header as `headerName`.
/// A picture that has not been exported yet stands at 0 0, so that a room can be scripted before it is painted.
Code generateCode(const Package& package, const Index& index, const std::string& headerName);

} // namespace exporter
