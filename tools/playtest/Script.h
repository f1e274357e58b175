#pragma once

#include "runtime/Geometry.h"

#include <fmt/core.h>

#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace playtest {

/// One line of a script. See docs/playtest.md.
struct Command {
    /// "SCRIPT:LINE"
    std::string place;
    /// Never empty.
    std::vector<std::string> words;
    /// False when the line ends in "&".
    bool settles = true;
};

std::vector<Command> parseScript(std::istream& text, const std::string& name);

/// Ends the command that is running.
template <typename... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

// Each of these fails unless the whole word is what it expects.
int parseInteger(const std::string& word);
double parseNumber(const std::string& word);
/// "1280x720"
runtime::Size parseSize(const std::string& word);

} // namespace playtest
