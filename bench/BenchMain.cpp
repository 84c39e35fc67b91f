// Prints each benchmark as one "name value" line.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "BenchRegistry.hpp"

int main() {
    for (auto& b : brv::bench::all()) {
        double value = b.run();
        std::printf("%s %.2f\n", b.name.c_str(), value);
    }
    return 0;
}
