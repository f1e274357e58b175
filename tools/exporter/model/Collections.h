#pragma once

#include "tools/exporter/model/Document.h"

namespace exporter {

struct Collection {
    std::string name;
    /// Names of objects or, in a table, of other collections.
    std::vector<std::string> members;
    bool isTable = false;
};

/// What the numbers in a document's names give. A table comes after its members.
std::vector<Collection> collectionsOf(const Document& document);

} // namespace exporter
