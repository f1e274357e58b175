/*
 * Runs the benchmarks and judges their figures or, when the first argument is "probe", takes a
 * single measurement and prints its numbers. Benchmarks launch this same program in the second way
 * and read the numbers back, so errors go to standard error instead. The exit status is a failure
 * after an exception, an unknown argument or a missed limit.
 */
#include "benchmarks/Probe.h"
#include "benchmarks/Report.h"
#include "runtime/Log.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cstdlib>

namespace {

bench::Numbers probe(const std::vector<std::string>& arguments) {
    if (arguments.at(0) == "idle") {
        return bench::probeIdle(std::stoi(arguments.at(1)));
    }
    if (arguments.at(0) == "cover") {
        return bench::probeCover();
    }
    // Any name not matched so far, even a misspelt one, ends up at the memory probe.
    return arguments.at(0) == "start" ? bench::probeStart() : bench::probeMemory();
}

bool runBenchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return false;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(SDL_GetError());
    }
    // The report labels its times "ms" and relies on this.
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    bench::Report report;
    benchmark::RunSpecifiedBenchmarks(&report);
    SDL_Quit();
    return report.printFigures();
}

} // namespace

int main(int argc, char** argv) {
    runtime::setLogEcho(false);
    try {
        if (argc > 1 && std::string_view(argv[1]) == "probe") {
            fmt::print("{:f}\n", fmt::join(probe({argv + 2, argv + argc}), " "));
            return EXIT_SUCCESS;
        }
        return runBenchmarks(argc, argv) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
