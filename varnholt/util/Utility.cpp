/*
 * Opens links and draws the random offsets that shuffle swaps by.
 */
#include "varnholt/util/Utility.h"

#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "runtime/extensions/LinkOpener.h"

namespace varnholt {

void Utility::openLink(const std::string& url) {
    if (!url.empty() && !runtime::openLink(url)) {
        runtime::log("Error occurred! Utility::openLink");
    }
}

// The cast rounds down: with a limit of 4, a draw of 0.99 gives 3.
std::size_t Utility::drawBelow(std::size_t limit, const Generator& generator) {
    return static_cast<std::size_t>(static_cast<double>(limit) * (generator ? generator() : runtime::random()));
}

} // namespace varnholt
