#pragma once

#include "runtime/events/Lifetime.h"
#include "runtime/storage/Files.h"

#include <functional>

namespace runtime {

struct Download {
    Bytes bytes;
    /// Empty after a success. Never names the address, so it is fit for the log.
    std::string error;
};

struct DownloadLimits {
    std::size_t bytes = std::size_t{4} << 20;
    double seconds = 30;
};

/// Fetches an http or https address in the background, with certificates checked. `done` runs on a later turn, unless
/// `owner` has ended by then. A download that is under way when the runtime shuts down is abandoned.
void download(const Lifetime& owner, std::string url, std::function<void(Download)> done, DownloadLimits limits = {});

} // namespace runtime
