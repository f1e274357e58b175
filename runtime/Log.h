#pragma once

#include "runtime/events/Signal.h"

#include <fmt/core.h>

#include <string>

namespace runtime {

/// Writes one line to the debug log, which is standard error. Main thread only.
void logLine(const std::string& line);

template <typename... Args>
void log(fmt::format_string<Args...> format, Args&&... args) {
    logLine(fmt::format(format, std::forward<Args>(args)...));
}

/// Whether the lines reach standard error, as they do from the start. `logged` tells of them either way.
void setLogEcho(bool enabled);

/// Emitted with every line of the log.
Signal<const std::string&>& logged();

} // namespace runtime
