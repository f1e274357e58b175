/*
 * Remembers what each variable held before it was first set, and its destructor restores that.
 */
#pragma once

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace support {

/// Sets environment variables, and puts them back when it ends.
class ScopedEnvironment {
public:
    ScopedEnvironment() = default;
    // A copy would restore the same variables a second time, at another moment.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment() {
        for (const auto& [name, value] : _before) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }

    void set(const std::string& name, const std::string& value) {
        const char* before = std::getenv(name.c_str());
        // Does nothing for a name already noted, so after setting A to 1 and then 2, the value
        // before 1 returns.
        _before.try_emplace(name, before ? std::optional<std::string>(before) : std::nullopt);
        setenv(name.c_str(), value.c_str(), 1);
    }

private:
    std::map<std::string, std::optional<std::string>> _before;
};

} // namespace support
