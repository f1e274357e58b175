#pragma once

#include "runtime/display/Sprite.h"

namespace varnholt {

/// A debug aid for writing sound tables: the latest gameplay messages, green where a sound matched. A tap on a line's
/// tag copies its message.
class SoundLogs : public runtime::Sprite {
public:
    static constexpr std::size_t SOUND_LINES = 14;

    SoundLogs();

    void add(const std::string& text, bool matched = false);
    /// Puts every message so far on the clipboard, one a line.
    void copySoundLog() const;

private:
    std::vector<std::string> _history;
};

} // namespace varnholt
