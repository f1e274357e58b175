#pragma once

#include "tools/exporter/model/Source.h"

#include <pugixml.hpp>

namespace exporter {

/// Replaces every element below `parent` that has a data-each attribute by its repetitions.
void expandRepeats(pugi::xml_node parent, const fs::path& file);

} // namespace exporter
