#pragma once

#include "runtime/events/Signal.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace runtime {

/// Named sounds, played in named groups. Without an audio device everything works, silently.
class SoundLibrary {
public:
    /// Opens the audio device only when `audible`. Effects are decoded when they are played, and those that have been
    /// played least lately are let go when more than `budget` bytes of them are decoded, unless they are playing.
    explicit SoundLibrary(bool audible, std::size_t budget = std::size_t{8} << 20);
    ~SoundLibrary();

    /// `mp3` must outlive the library, as embedded files do. Registering a name again changes nothing.
    void registerSound(const std::string& name, std::span<const std::uint8_t> mp3);
    /// Plays once, over whatever is playing. An unknown name is logged.
    void play(const std::string& name, const std::string& group);
    /// Plays for ever, in place of an earlier loop.
    void loop(const std::string& name, const std::string& group, double volume);

    /// From 0 to 1; every group starts at 1. A change reaches the sounds that are playing.
    double masterVolume(const std::string& group) const;
    void setMasterVolume(const std::string& group, double volume);
    bool muted() const;
    void setMuted(bool muted);
    /// The bytes of the effects that are decoded now.
    std::size_t decodedBytes() const;

    /// Emitted with the name of every sound that starts, heard or not.
    Signal<const std::string&> started;

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace runtime
