#pragma once

#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace support {

/// Keeps the lines that are logged while it exists.
class LogRecorder {
public:
    LogRecorder() {
        runtime::logged().connect(_lifetime, [this](const std::string& line) { lines.push_back(line); });
    }

    bool contains(std::string_view text) const {
        return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(text) != line.npos; });
    }

    std::vector<std::string> lines;

private:
    runtime::Lifetime _lifetime;
};

/// A fixture with a silent Runtime on the virtual clock, whose folders are temporary and whose random source is seeded.
class TestRuntime : public testing::Test {
protected:
    static constexpr runtime::Size STAGE_SIZE{960, 640};

    TestRuntime() { restartRuntime(); }

    runtime::Runtime& loop() { return *_runtime; }
    void advance(double seconds) { _runtime->advance(seconds); }
    void settle() { _runtime->settle(); }
    void tap(runtime::Point point) {
        runtime::stage().pressPointer(point);
        runtime::stage().releasePointer(point);
    }

    /// Ends the Runtime and starts another on the same folders, as a new launch of the game would.
    void restartRuntime(runtime::Size stageSize = STAGE_SIZE) {
        _runtime.reset();
        _runtime = std::make_unique<runtime::Runtime>(runtime::Device{.applicationDirectory = subfolder("application"),
                                                                      .storageDirectory = subfolder("storage"),
                                                                      .homeDirectory = subfolder("home")},
                                                      stageSize);
        _runtime->seedRandom(1);
    }

    TemporaryFolder folder;
    LogRecorder log;

private:
    std::filesystem::path subfolder(const char* name) const {
        std::filesystem::create_directories(folder.path() / name);
        return folder.path() / name;
    }

    std::unique_ptr<runtime::Runtime> _runtime;
};

} // namespace support
