#pragma once

#include <chrono>
#include <thread>

namespace support {

/// Polls what another thread will make true, for 5 s at most; the test's own expectation then tells whether it came.
template <typename Condition>
void waitUntil(const Condition& isTrue) {
    const auto start = std::chrono::steady_clock::now();
    while (!isTrue() && std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

} // namespace support
