#include "runtime/storage/Embedded.h"

namespace runtime {

struct EmbeddedEntry {
    const char* path;
    const std::uint8_t* begin;
    const std::uint8_t* end;
};

/// Written by cmake/Embedded.cmake. An entry without a path ends it.
extern "C" const EmbeddedEntry EMBEDDED_FILES[];

std::span<const std::uint8_t> embeddedFile(std::string_view path) {
    for (const EmbeddedEntry* entry = EMBEDDED_FILES; entry->path; ++entry) {
        if (entry->path == path) {
            return {entry->begin, entry->end};
        }
    }
    return {};
}

} // namespace runtime
