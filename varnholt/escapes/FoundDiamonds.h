#pragma once

#include "varnholt/escapes/Scripting.h"
#include "varnholt/util/Utility.h"

#include <map>
#include <set>

namespace varnholt {

/// The scarabs that a room knows to be found, and what it does when one is.
class FoundDiamonds {
public:
    bool wasFound(int id) const { return _found.contains(id); }
    /// Answers whether the scarab is new.
    bool remember(int id) { return _found.insert(id).second; }

    void addFoundCallback(int id, Action callback) { _foundListeners[id].push_back(std::move(callback)); }
    /// In the order in which they were added.
    void executeFoundCallbacks(int id) {
        for (const Action& callback : _foundListeners[id]) {
            Utility::execute(callback);
        }
    }

private:
    std::set<int> _found;
    std::map<int, std::vector<Action>> _foundListeners;
};

} // namespace varnholt
