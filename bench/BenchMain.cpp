// Prints each benchmark as one "name value" line. BRV_BENCH_ONLY=<name> runs that one alone.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "BenchRegistry.hpp"
#include "base/log/Log.hpp"

int main() {
    // The figures are the output: the game's own log lines stay off the console unless errors.
    brv::log::setConsoleLevel(brv::log::Level::Error);
    const char* only = std::getenv("BRV_BENCH_ONLY");
    for (auto& b : brv::bench::all()) {
        if (only && *only && b.name != only) continue;
        double value = b.run();
        std::printf("%s %.2f\n", b.name.c_str(), value);
    }
    return 0;
}
