/*
 * Keeps a JSON object in memory and mirrors it to one file. Construction prefers text still queued
 * in the shared writer over the file, which may be older. Changes touch only memory until flush
 * writes them on the calling thread or flushBehind queues them. Flushing directly and clearing
 * both wait for the queue first, so that an older text can't land afterwards.
 */
#include "runtime/storage/Store.h"

#include "runtime/Log.h"
#include "runtime/Runtime.h"

#include <fmt/format.h>

#include <charconv>

namespace runtime {

namespace fs = std::filesystem;

namespace {

/// Not an object when the text is damaged. Copying and writing a value recurse, so deep nesting counts as damage.
nlohmann::json parse(const std::string& text) {
    constexpr int MAX_DEPTH = 32;
    // Refusing a value in the callback only drops that part, so the flag is needed to reject the
    // whole text.
    bool isTooDeep = false;
    const auto watchDepth = [&isTooDeep](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        isTooDeep = isTooDeep || depth > MAX_DEPTH;
        return !isTooDeep;
    };
    auto values = nlohmann::json::parse(text, watchDepth, /*allow_exceptions=*/false);
    return isTooDeep ? nlohmann::json() : std::move(values);
}

} // namespace

Store::Store(const std::string& name) : _path(device().storageDirectory / (name + ".json")) {
    if (auto pending = writer().pending(_path)) {
        _values = parse(*pending);
        return;
    }
    if (!pathExists(_path)) {
        return;
    }
    auto values = parse(readTextFile(_path).value_or(""));
    if (values.is_object()) {
        _values = std::move(values);
    } else {
        setAside();
    }
}

const nlohmann::json* Store::find(const std::string& key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : &*found;
}

void Store::set(const std::string& key, nlohmann::json value) {
    _values[key] = std::move(value);
}

std::optional<Bytes> Store::bytes(const std::string& key) const {
    const nlohmann::json* value = find(key);
    // Null for a value that isn't a string, which then reads like a missing key.
    const auto* hex = value ? value->get_ptr<const std::string*>() : nullptr;
    if (!hex || hex->size() % 2 != 0) {
        return std::nullopt;
    }
    Bytes bytes(hex->size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char* digits = hex->data() + 2 * i;
        // Both characters must be consumed: "7f" gives 127, while "7g" stops after one and voids
        // the whole result.
        if (std::from_chars(digits, digits + 2, bytes[i], 16).ptr != digits + 2) {
            return std::nullopt;
        }
    }
    return bytes;
}

// Bytes 5 and 255 become "05ff"; the kept zero is what lets `bytes` split the text into pairs.
void Store::setBytes(const std::string& key, std::span<const std::uint8_t> bytes) {
    set(key, fmt::format("{:02x}", fmt::join(bytes, "")));
}

void Store::flush() const {
    // What waits to be written would otherwise land after this.
    writer().waitFor(_path);
    try {
        writeTextFile(_path, _values.dump());
    } catch (const std::system_error& error) {
        log("Flushing a store failed: {}", error.what());
    }
}

void Store::flushBehind() const {
    // The text is made here, so later changes to the values don't reach what is queued.
    writer().write(_path, _values.dump());
}

void Store::clear() {
    writer().waitFor(_path);
    _values.clear();
    std::error_code error;
    // A file that was never written is no error here.
    fs::remove(_path, error);
    if (error) {
        log("Clearing {} failed: {}", _path.string(), error.message());
    }
}

void Store::setAside() const {
    fs::path aside = _path.string() + ".damaged";
    // Renaming would replace an earlier casualty, so a free name is sought: .damaged, then
    // .damaged2, .damaged3.
    for (int number = 2; pathExists(aside); ++number) {
        aside = fmt::format("{}.damaged{}", _path.string(), number);
    }
    std::error_code error;
    fs::rename(_path, aside, error);
    if (error) {
        log("{} is damaged and can't be set aside: {}", _path.string(), error.message());
    } else {
        log("{} is damaged and was set aside as {}", _path.string(), aside.filename().string());
    }
}

} // namespace runtime
