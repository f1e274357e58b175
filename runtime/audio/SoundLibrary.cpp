/*
 * Keeps MP3 data by name and plays it through SDL_mixer: effects as decoded chunks on a fixed
 * number of voices, and one streamed loop. A play picks a voice, notes its group and sound, sets
 * the volumes, starts the chunk and then trims the decoded effects to the budget. Those notes let
 * a volume change reach what is playing and keep the trimming away from it. Without an open device
 * the mixer is left alone, but names are still looked up, volumes kept and `started` emitted.
 */
#include "runtime/audio/SoundLibrary.h"

#include "runtime/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

namespace runtime {

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_FRAMES = 1024;
constexpr int VOICES = 32;

using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;
using Music = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;

struct Sound {
    std::span<const std::uint8_t> mp3;
    /// Decoded at the first play: most sounds of a run are never heard.
    Chunk decoded{nullptr, Mix_FreeChunk};
    /// When it was last played, counted in plays.
    std::uint64_t lastPlay = 0;

    // Makes a new reader over the same bytes for each load. The loading calls pass SDL_TRUE, so
    // the mixer closes it.
    SDL_RWops* open() const { return SDL_RWFromConstMem(mp3.data(), static_cast<int>(mp3.size())); }
    std::size_t decodedBytes() const { return decoded ? decoded->alen : 0; }
};

// The destructor undoes both steps only after a success, so if the mixer alone fails, the
// subsystem is shut down here.
bool openAudioDevice() {
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver && Mix_OpenAudio(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_FRAMES) == 0) {
        Mix_AllocateChannels(VOICES);
        return true;
    }
    log("No audio device, so the game runs silent: {}", SDL_GetError());
    if (hasDriver) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return false;
}

/// A free voice, or else the one that has played longest.
int nextVoice() {
    const int voice = Mix_GroupAvailable(-1);
    // Mix_GroupOldest gives -1 when nothing plays, as when the voices end between the two calls; 0
    // keeps the result a valid index.
    return voice >= 0 ? voice : std::max(0, Mix_GroupOldest(-1));
}

} // namespace

struct SoundLibrary::State {
    bool isOpen = false;
    bool muted = false;
    // `voiceSounds` points into this map. Its entries stay in place as it grows, and none is
    // erased.
    std::unordered_map<std::string, Sound> sounds;
    std::unordered_map<std::string, double> volumes;
    std::array<std::string, VOICES> voiceGroups;
    /// What each voice was last given.
    std::array<const Sound*, VOICES> voiceSounds{};
    std::size_t budget = 0;
    std::size_t decodedBytes = 0;
    std::uint64_t plays = 0;
    Music loop{nullptr, Mix_FreeMusic};
    std::string loopGroup;
    double loopVolume = 1;

    Sound* find(const std::string& name) {
        const auto found = sounds.find(name);
        if (found == sounds.end()) {
            log("No sound is registered as {}", name);
            return nullptr;
        }
        return &found->second;
    }

    bool isPlaying(const Sound& sound) const {
        for (int voice = 0; voice < VOICES; ++voice) {
            // The note of a sound outlasts its playing, so the mixer has to confirm that the voice
            // is still busy.
            if (voiceSounds[voice] == &sound && Mix_Playing(voice)) {
                return true;
            }
        }
        return false;
    }

    // Only for a sound that isn't decoded, or its old bytes would stay in the count. A failed load
    // adds 0 bytes and leaves the chunk null, so the next play tries again.
    void decode(Sound& sound) {
        sound.decoded.reset(Mix_LoadWAV_RW(sound.open(), SDL_TRUE));
        decodedBytes += sound.decodedBytes();
    }

    /// Lets go of the effects that have been played least lately, beyond the budget. Freeing a chunk would stop the
    /// voices that play it, so those stay.
    void keepToBudget() {
        // With a budget of 8 MB and idle effects of 5, 3 and 2 MB, played in that order, the total
        // of 10 is too much; the first goes, and 5 MB remain.
        while (decodedBytes > budget) {
            Sound* oldest = nullptr;
            for (auto& [name, sound] : sounds) {
                if (sound.decoded && (!oldest || sound.lastPlay < oldest->lastPlay) && !isPlaying(sound)) {
                    oldest = &sound;
                }
            }
            // All that is still decoded is playing, so the excess stays until a later play trims
            // again.
            if (!oldest) {
                return;
            }
            decodedBytes -= oldest->decodedBytes();
            oldest->decoded.reset();
        }
    }

    double volume(const std::string& group) const {
        const auto found = volumes.find(group);
        return found == volumes.end() ? 1 : found->second;
    }

    int mixerLevel(const std::string& group, double gain = 1) const {
        // MIX_MAX_VOLUME is 128, so a gain of 0.5 in a group at 0.5 gives 32.
        return muted ? 0 : static_cast<int>(std::lround(MIX_MAX_VOLUME * gain * volume(group)));
    }

    void applyVolumes() const {
        if (!isOpen) {
            return;
        }
        for (int voice = 0; voice < VOICES; ++voice) {
            Mix_Volume(voice, mixerLevel(voiceGroups[voice]));
        }
        Mix_VolumeMusic(mixerLevel(loopGroup, loopVolume));
    }
};

SoundLibrary::SoundLibrary(bool audible, std::size_t budget) : _state(std::make_unique<State>()) {
    _state->budget = budget;
    _state->isOpen = audible && openAudioDevice();
}

SoundLibrary::~SoundLibrary() {
    if (!_state->isOpen) {
        return;
    }
    // The mixer must still be open when its sounds are freed.
    _state.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundLibrary::registerSound(const std::string& name, std::span<const std::uint8_t> mp3) {
    _state->sounds.try_emplace(name, Sound{.mp3 = mp3});
}

void SoundLibrary::play(const std::string& name, const std::string& group) {
    Sound* sound = _state->find(name);
    if (!sound) {
        return;
    }
    if (_state->isOpen) {
        if (!sound->decoded) {
            _state->decode(*sound);
        }
        sound->lastPlay = ++_state->plays;
        const int voice = nextVoice();
        // Noted before the volumes are applied, or the voice would start at the level of the group
        // that used it last.
        _state->voiceGroups[voice] = group;
        _state->voiceSounds[voice] = sound;
        _state->applyVolumes();
        if (!sound->decoded || Mix_PlayChannel(voice, sound->decoded.get(), 0) < 0) {
            log("Can't play {}: {}", name, Mix_GetError());
        }
        // Comes after the start, when the new effect counts as playing and so isn't let go, even
        // if it exceeds the budget alone.
        _state->keepToBudget();
    }
    started.emit(name);
}

void SoundLibrary::loop(const std::string& name, const std::string& group, double volume) {
    const Sound* sound = _state->find(name);
    if (!sound) {
        return;
    }
    if (_state->isOpen) {
        // Streamed, since decoded music is large. The decoder drops the padding that the LAME tag names.
        _state->loop.reset(Mix_LoadMUSType_RW(sound->open(), MUS_MP3, SDL_TRUE));
        _state->loopGroup = group;
        _state->loopVolume = std::clamp(volume, 0.0, 1.0);
        _state->applyVolumes();
        // The earlier loop has been freed by now, which stops it, so a failure here leaves no
        // music playing.
        if (!_state->loop || Mix_PlayMusic(_state->loop.get(), -1) < 0) {
            log("Can't play {}: {}", name, Mix_GetError());
        }
    }
    started.emit(name);
}

double SoundLibrary::masterVolume(const std::string& group) const {
    return _state->volume(group);
}

void SoundLibrary::setMasterVolume(const std::string& group, double volume) {
    _state->volumes[group] = std::clamp(volume, 0.0, 1.0);
    _state->applyVolumes();
}

std::size_t SoundLibrary::decodedBytes() const {
    return _state->decodedBytes;
}

bool SoundLibrary::muted() const {
    return _state->muted;
}

void SoundLibrary::setMuted(bool muted) {
    // The groups keep their volumes meanwhile, so unmuting brings back the old levels, with any
    // changes made since.
    _state->muted = muted;
    _state->applyVolumes();
}

} // namespace runtime
