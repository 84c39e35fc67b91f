// Prints each benchmark as one "name value" line.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "BenchRegistry.hpp"
#include "base/log/Log.hpp"

int main() {
    // The figures are the output: the game's own log lines stay off the console unless errors.
    brv::log::setConsoleLevel(brv::log::Level::Error);
    for (auto& b : brv::bench::all()) {
        double value = b.run();
        std::printf("%s %.2f\n", b.name.c_str(), value);
    }
    return 0;
}
