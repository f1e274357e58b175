/*
 * Supplies clocks, this process's memory figures, a bounded wait for work ahead, and the numbers
 * that a child program prints.
 */
#include "benchmarks/Probe.h"

#include "runtime/Device.h"
#include "runtime/sdl/Renderer.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace bench {

double now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double processorSeconds() {
    return 1.0 * std::clock() / CLOCKS_PER_SEC;
}

double statusBytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    // Stops after the label, so that its number comes next: "VmRSS: 2048 kB" gives 2048 * 1024 =
    // 2097152. An absent field gives 0.
    for (std::string word; status >> word && word != field + ":";) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes * 1024;
}

void pauseAsAPlayer(const runtime::Renderer& renderer, const std::function<void()>& turn) {
    // The main loop sleeps between its turns while the background works.
    constexpr double LONGEST_PAUSE = 1;
    constexpr auto SLEEP = std::chrono::milliseconds(1);
    const double end = now() + LONGEST_PAUSE;
    // The limit is checked only between turns, so a long turn can overrun it.
    while (renderer.hasWorkAhead() && now() < end) {
        std::this_thread::sleep_for(SLEEP);
        turn();
    }
}

Numbers runProgram(const std::string& name, std::vector<std::string> arguments) {
    std::string program = runtime::Device::detect().applicationDirectory / name;
    // These pointers lead into `program` and `arguments`, which must stay unchanged until the
    // spawn.
    std::vector<char*> words{program.data()};
    for (std::string& argument : arguments) {
        words.push_back(argument.data());
    }
    words.push_back(nullptr);

    int ends[2];
    if (pipe(ends) != 0) {
        throw std::runtime_error("No pipe for " + name);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    pid_t child = 0;
    int status = posix_spawn(&child, program.c_str(), &actions, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held this write end, the reading below would never meet the end of the
    // output.
    close(ends[1]);

    Numbers numbers;
    std::FILE* output = fdopen(ends[0], "r");
    for (double number = 0; std::fscanf(output, "%lf", &number) == 1;) {
        numbers.push_back(number);
    }
    std::fclose(output);
    // `status` first holds the spawn's error, then the child's wait status. Waiting comes after
    // reading, since a child blocked on a full pipe would never exit.
    if (status != 0 || waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error(name + " has failed");
    }
    return numbers;
}

} // namespace bench
