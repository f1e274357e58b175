#pragma once

#include <string>

namespace runtime {

/// Hands a link to the system browser or a store's application, and answers whether it was taken. Links may come from
/// a server, so anything but an http, https or store link is refused.
bool openLink(const std::string& url);

} // namespace runtime
