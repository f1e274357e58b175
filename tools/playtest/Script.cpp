/*
 * Splits a script into commands and turns single words into numbers and sizes, throwing on a word
 * that does not fit.
 */
#include "tools/playtest/Script.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <sstream>

namespace playtest {
namespace {

template <typename Number>
Number parse(const std::string& word, const char* kind) {
    Number value{};
    const char* const end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    // from_chars stops at the first character that does not fit, so "1.5" read as an int leaves
    // ".5" over and fails. For a double it accepts "inf" and "nan", which the last test turns
    // away.
    if (error != std::errc{} || stop != end || !std::isfinite(value)) {
        fail("\"{}\" is not {}", word, kind);
    }
    return value;
}

} // namespace

std::vector<Command> parseScript(std::istream& text, const std::string& name) {
    std::vector<Command> commands;
    int number = 0;
    for (std::string line; std::getline(text, line);) {
        std::istringstream words(line.substr(0, line.find('#')));
        // Blank and comment lines are counted too, so that the place gives the true line of the
        // script.
        Command command{fmt::format("{}:{}", name, ++number), {std::istream_iterator<std::string>(words), {}}};
        // A lone "&" stays as a word, since removing it would leave the command without words.
        if (command.words.size() > 1 && command.words.back() == "&") {
            command.words.pop_back();
            command.settles = false;
        }
        if (!command.words.empty()) {
            commands.push_back(std::move(command));
        }
    }
    return commands;
}

int parseInteger(const std::string& word) {
    return parse<int>(word, "a whole number");
}

double parseNumber(const std::string& word) {
    return parse<double>(word, "a number");
}

runtime::Size parseSize(const std::string& word) {
    // Cuts at the first "x", so "1280x720x2" fails on "720x2". A zero or negative side drops
    // through to the failure at the end.
    if (const auto cross = word.find('x'); cross != std::string::npos) {
        const runtime::Size size{parseInteger(word.substr(0, cross)), parseInteger(word.substr(cross + 1))};
        if (size.width > 0 && size.height > 0) {
            return size;
        }
    }
    fail("\"{}\" is not a size such as 1280x720", word);
}

} // namespace playtest
