#include "runtime/extensions/LinkOpener.h"

#include "runtime/Runtime.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace runtime {

namespace {

constexpr std::array<std::string_view, 6> ALLOWED_PREFIXES{"http://", "https://", "market://",
                                                           "amzn://", "itms://",  "itms-apps://"};

bool hasAllowedScheme(std::string_view url) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::any_of(ALLOWED_PREFIXES, [&](std::string_view prefix) {
        return url.size() > prefix.size() && std::ranges::equal(url.substr(0, prefix.size()), prefix, {}, lower);
    });
}

/// No link holds these, and an opener that is a script might take them for the start of another argument.
bool isSeparator(unsigned char letter) {
    return letter == ' ' || letter == '"' || std::iscntrl(letter);
}

} // namespace

bool openLink(const std::string& url) {
    return hasAllowedScheme(url) && std::ranges::none_of(url, isSeparator) && device().launchLink(url);
}

} // namespace runtime
