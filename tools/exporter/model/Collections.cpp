/*
 * Groups a document's objects into lists by the number that ends their names, then groups matching
 * lists into tables. Lists come first in the result because the generated class initialises its
 * fields in this order and a table refers to its lists.
 */
#include "tools/exporter/model/Collections.h"

#include <algorithm>
#include <map>

namespace exporter {

std::vector<Collection> collectionsOf(const Document& document) {
    std::map<std::string, std::multimap<double, std::string>> byStem;
    for (const auto& object : document.objects) {
        const auto stemLength = object.name.find_last_not_of("0123456789") + 1;
        if (stemLength < object.name.size()) {
            // The numeric key puts door10 after door9, which sorting by text would not.
            byStem[object.name.substr(0, stemLength)].emplace(parseNumber(object.name.substr(stemLength)), object.name);
        }
    }

    std::vector<Collection> lists;
    for (const auto& [stem, members] : byStem) {
        auto& list = lists.emplace_back(Collection{.name = stem + "Collection"});
        for (const auto& member : members) {
            list.members.push_back(member.second);
        }
    }

    const auto exists = [&](const std::string& name) {
        return std::any_of(lists.begin(), lists.end(), [&](const Collection& list) { return list.name == name; });
    };
    auto collections = lists;
    for (const auto& outer : lists) {
        const auto& first = outer.members.front();
        for (const auto& inner : lists) {
            // With row1, row2, row1_cell1 and row2_cell1, the ending is _cellCollection, and the
            // table rowCollection_cellCollection holds row1_cellCollection and
            // row2_cellCollection. It is kept only if each of these lists exists.
            if (!inner.name.starts_with(first + "_")) {
                continue;
            }
            const auto ending = inner.name.substr(first.size());
            Collection table{.name = outer.name + ending, .isTable = true};
            for (const auto& member : outer.members) {
                table.members.push_back(member + ending);
            }
            if (std::all_of(table.members.begin(), table.members.end(), exists)) {
                collections.push_back(table);
            }
        }
    }
    return collections;
}

} // namespace exporter
