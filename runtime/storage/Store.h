#pragma once

#include "runtime/storage/Files.h"

#include <nlohmann/json.hpp>

namespace runtime {

/// Named values that last between runs: one JSON file in the device's storage directory. Changes reach it at `flush`,
/// or soon after `flushBehind`.
class Store {
public:
    /// Reads the store. A file that can't be read or parsed is logged and set aside, and the store starts empty.
    explicit Store(const std::string& name);

    /// Null when there is no such key.
    const nlohmann::json* find(const std::string& key) const;
    void set(const std::string& key, nlohmann::json value);
    /// None unless the key holds what `setBytes` wrote.
    std::optional<Bytes> bytes(const std::string& key) const;
    void setBytes(const std::string& key, std::span<const std::uint8_t> bytes);

    /// All or nothing. A failure is logged.
    void flush() const;
    /// As flush, but the file is written behind the main loop (see Writer), which goes on at once. A store read before
    /// the file is written reads what it will hold. A failure is logged on a later turn.
    void flushBehind() const;
    /// Forgets every value, here and on the device.
    void clear();

private:
    void setAside() const;

    std::filesystem::path _path;
    nlohmann::json _values = nlohmann::json::object();
};

} // namespace runtime
