#pragma once

#include <memory>
#include <string>
#include <vector>

namespace varnholt {

/// The base of the generated sound handlers, which bind sounds to patterns of gameplay messages.
class ExporterSupportSound {
public:
    using SoundNames = std::vector<std::string>;

    /// The sounds of the first pattern that matches, or null.
    const SoundNames* match(const std::string& message) const;

protected:
    ExporterSupportSound() = default;

    /// Registers the built-in Sounds/<name>.mp3 with the sound library.
    static void registerSound(const std::string& name);
    void defineSounds(const std::string& pattern, const SoundNames& sounds);

private:
    struct Combination;
    /// Shared and immutable, which makes a handler a cheap value: a generated one adds nothing but its constructor.
    std::vector<std::shared_ptr<const Combination>> _soundPatterns;
};

} // namespace varnholt
