/*
 * Sends each line to standard error while the echo is on, and to the listeners of one shared
 * signal regardless.
 */
#include "runtime/Log.h"

#include <iostream>

namespace runtime {
namespace {

bool echoes = true;

} // namespace

void logLine(const std::string& line) {
    if (echoes) {
        std::cerr << line + '\n';
    }
    logged().emit(line);
}

void setLogEcho(bool enabled) {
    echoes = enabled;
}

Signal<const std::string&>& logged() {
    static Signal<const std::string&> signal;
    return signal;
}

} // namespace runtime
