#include "runtime/Log.h"

#include <iostream>

namespace runtime {

void logLine(const std::string& line) {
    std::cerr << line + '\n';
    logged().emit(line);
}

Signal<const std::string&>& logged() {
    static Signal<const std::string&> signal;
    return signal;
}

} // namespace runtime
