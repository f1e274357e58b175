#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace varnholt {

class Utility {
public:
    /// Gives numbers in [0, 1).
    using Generator = std::function<double()>;

    /// Calls an optional callback; an empty one is skipped.
    template <typename Callback, typename... Args>
    static void execute(const Callback& callback, Args&&... args) {
        if (callback) {
            callback(std::forward<Args>(args)...);
        }
    }

    /// Opens a link in the system's browser or store. An empty one opens nothing; a refusal is logged.
    static void openLink(const std::string& url);

    /// A shuffled copy. Draws exactly one number for each element, from the unseeded source when given no generator.
    template <typename T>
    static std::vector<T> shuffle(std::vector<T> elements, const Generator& generator = {}) {
        for (std::size_t index = 0; index < elements.size(); ++index) {
            std::swap(elements[index], elements[index + drawBelow(elements.size() - index, generator)]);
        }
        return elements;
    }

private:
    static std::size_t drawBelow(std::size_t limit, const Generator& generator);
};

} // namespace varnholt
