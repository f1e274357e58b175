/*
 * Plays sounds through the real library and judges them by the samples that come out. SDL's disk
 * driver writes into a pipe, and the tests read its other end in windows and compare the peaks
 * with the expected volume. Since the pipe holds only so much, the mixer gets ahead of the test by
 * a limited amount, and reading is what lets time pass for it. The last test runs without a
 * device.
 */
#include "runtime/audio/SoundLibrary.h"

#include "runtime/storage/Files.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TestRuntime.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>

using namespace runtime;

namespace {

/// Listens to the real mixer through a pipe, which holds it back to the pace of the test.
class SoundLibraryTest : public testing::Test {
protected:
    static constexpr int WINDOWS_PER_SECOND = 200;
    /// Holds one decoded tone, but not two.
    static constexpr std::size_t BUDGET = 64 << 10;

    SoundLibraryTest() {
        // Once the reading end is closed, a write to the pipe would otherwise kill the test
        // process.
        std::signal(SIGPIPE, SIG_IGN);
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        environment.set("SDL_AUDIODRIVER", "disk");
        environment.set("SDL_DISKAUDIOFILE", "/dev/fd/" + std::to_string(ends[1]));
        environment.set("SDL_DISKAUDIODELAY", "0");
        // The driver reads the environment when the device is opened, so the variables come first.
        // The writing end may only be closed afterwards, because the driver opens it by its
        // number.
        library.emplace(true, BUDGET);
        library->registerSound("tone", tone);
        close(ends[1]);
        _output = fdopen(ends[0], "rb");
    }
    // Runs before the library is destroyed, so a mixer that is stuck on a full pipe gets an error
    // and can stop.
    ~SoundLibraryTest() override { std::fclose(_output); }

    /// The peak of each window of the next second, from 0 to 1. The pipe delays a change by less than that.
    std::vector<double> listen() {
        std::vector<double> peaks(WINDOWS_PER_SECOND);
        // 220 frames of two channels. A period of 440 Hz takes about 100 frames, so every window
        // of a steady tone holds a full peak.
        std::vector<std::int16_t> window(2 * (44100 / WINDOWS_PER_SECOND));
        for (double& peak : peaks) {
            EXPECT_EQ(std::fread(window.data(), sizeof window[0], window.size(), _output), window.size());
            peak = std::ranges::max(window) / 32768.0;
        }
        return peaks;
    }

    void expectSteadyLevel(double level) {
        // Passes over the second in which an earlier change may still be on its way. In the next
        // one, a gap would pull the lowest window down. At a level of 0 the tolerance is 0 too, so
        // silence has to be complete.
        listen();
        const auto [lowest, highest] = std::ranges::minmax(listen());
        EXPECT_NEAR(lowest, level, level / 5);
        EXPECT_NEAR(highest, level, level / 5);
    }

    /// A quarter of a second of 440 Hz at half the full level.
    const Bytes tone = readFile(VEXHOLM_SOURCE_DIR "/tests/runtime/tone.mp3").value_or(Bytes{});
    support::ScopedEnvironment environment;
    support::LogRecorder log;
    std::optional<SoundLibrary> library;

private:
    std::FILE* _output = nullptr;
};

TEST_F(SoundLibraryTest, TheLoopHasNoGapAndFollowsItsGroupAndTheMute) {
    // The tone's 0.5 times the loop's 0.5 gives 0.25, and the other group's volume plays no part.
    // The volume set while muted must stay silent, then halve the level to 0.125.
    library->loop("tone", "Music", 0.5);
    library->setMasterVolume("Sound", 0);
    expectSteadyLevel(0.25);
    library->setMuted(true);
    library->setMasterVolume("Music", 0.5);
    expectSteadyLevel(0);
    library->setMuted(false);
    expectSteadyLevel(0.125);
}

TEST_F(SoundLibraryTest, AnEffectPlaysOnceAtTheVolumeOfItsGroup) {
    library->setMasterVolume("Sound", 0.5);
    library->play("tone", "Sound");

    const auto peaks = listen();
    EXPECT_NEAR(std::ranges::max(peaks), 0.25, 0.05);
    // A quarter of 200 windows, so about 50 are loud if the tone plays exactly once.
    EXPECT_NEAR(std::ranges::count_if(peaks, [](double peak) { return peak > 0.1; }), WINDOWS_PER_SECOND * 0.25, 2);
}

TEST_F(SoundLibraryTest, EffectsBeyondTheBudgetAreLetGoWhenTheyHaveEndedAndComeBackWhenPlayedAgain) {
    library->registerSound("again", tone);
    library->play("tone", "Sound");
    library->play("again", "Sound");
    const std::size_t both = library->decodedBytes();
    EXPECT_GT(both, BUDGET) << "both are playing, so both stay";

    // A second is enough for both tones to end, which makes them free to go. Both hold the same
    // data, so half of the bytes means that one is left.
    listen();
    library->play("again", "Sound");
    EXPECT_EQ(library->decodedBytes(), both / 2);
    listen();
    library->play("tone", "Sound");
    EXPECT_EQ(library->decodedBytes(), both / 2);
    // The tone that was let go has to be decoded anew and sound at its full level.
    EXPECT_NEAR(std::ranges::max(listen()), 0.5, 0.05);
}

TEST_F(SoundLibraryTest, UnknownAndDamagedSoundsAreLogged) {
    const Bytes noise(100, 7);
    library->registerSound("damaged", noise);
    library->registerSound("empty", {});
    for (const char* name : {"unknown", "damaged", "empty"}) {
        log.lines.clear();
        library->play(name, "Sound");
        library->loop(name, "Music", 1);
        // One line for play() and one for loop(), so a failed sound is reported each time.
        EXPECT_EQ(log.lines.size(), 2) << name;
    }
}

TEST(SoundLibraryWithoutDevice, RunsSilent) {
    support::ScopedEnvironment environment;
    environment.set("SDL_AUDIODRIVER", "none");
    SoundLibrary library(true);
    std::string started;
    library.started.connect([&](const std::string& name) { started += name; });
    library.registerSound("a", {});

    library.play("a", "Sound");
    library.loop("a", "Music", 1);
    library.setMuted(true);

    // Both calls announce the sound, even though there is no device and the data is empty.
    EXPECT_EQ(started, "aa");
}

} // namespace
