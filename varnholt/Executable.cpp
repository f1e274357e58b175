/*
 * Opens the window, builds the runtime at its pixel size, puts the game on the stage and runs it;
 * an exception is printed and gives a failing exit status.
 */
#include "runtime/sdl/Window.h"
#include "runtime/storage/Embedded.h"
#include "varnholt/Main.h"

#include <fmt/core.h>

#include <cstdlib>

int main() {
    try {
        runtime::Window window("Vexholm", {1280, 720}, runtime::decodeImage(runtime::embeddedFile("WindowIcon.png")));
        runtime::Runtime game(runtime::Device::detect(), window.pixelSize());
        runtime::stage().emplaceChild<varnholt::Main>(varnholt::configuredBuildSettings());
        window.run(game);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "Vexholm: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
