/*
 * Gives the exporter's tests a real project on disk, in a temporary folder, whose kit and scenes
 * they overwrite to see how the exporter responds.
 */
#pragma once

#include "tests/support/TemporaryFolder.h"
#include "tools/exporter/model/Project.h"

#include <gmock/gmock.h>

namespace exporter {

/// A project of one room, Room7, and a kit with one shape and one style.
class TestProject : public testing::Test {
protected:
    TestProject() { writeKit("#c00", "#00c"); }

    void writeKit(std::string_view discColor, std::string_view spareColor) {
        // Doubled braces come out single, as the text is a format string.
        writeFile(project.documents() / "kit.svg",
                  fmt::format(R"svg(<svg><style>.soft{{filter:url(#blur)}}</style><defs>
                      <filter id="blur"><feGaussianBlur stdDeviation="1"/></filter>
                      <circle id="disc" r="10" fill="{}"/><circle id="spare" r="10" fill="{}"/></defs></svg>)svg",
                              discColor, spareColor));
    }

    void writeScene(const std::string& name, std::string_view objects) {
        // The objects are an argument and not part of the format, so braces such as {k} reach the
        // file untouched.
        writeFile(room / (name + ".svg"),
                  fmt::format(R"(<svg viewBox="0 0 200 100"><xi:include href="kit.svg"/>{}</svg>)", objects));
    }

    static std::string errorOf(const std::function<void()>& step) {
        try {
            step();
        } catch (const std::exception& error) {
            return error.what();
        }
        return "no error";
    }

    // The order matters: the project needs the folder's path and the room needs the project, and
    // the folder is destroyed last.
    support::TemporaryFolder folder;
    Project project{folder.path()};
    fs::path room = project.documents() / "rooms" / "Room7";
};

} // namespace exporter
