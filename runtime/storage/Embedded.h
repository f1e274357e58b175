#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace runtime {

/// A file built into the program, by its path below Assets/Embedded. Empty when there is none.
std::span<const std::uint8_t> embeddedFile(std::string_view path);

} // namespace runtime
