#pragma once
// A benchmark is a named figure: each registers a function that measures and returns it.

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace brv::bench {

struct Entry {
    std::string name;
    std::function<double()> run;
};

inline std::vector<Entry>& all() {
    static std::vector<Entry> list;
    return list;
}

inline bool add(std::string name, std::function<double()> run) {
    all().push_back({std::move(name), std::move(run)});
    return true;
}

// The median of `runs` timings of fn, in milliseconds; `between` runs after each timing,
// untimed (to let a background worker finish, say).
template <class Fn>
double medianMs(int runs, Fn fn, const std::function<void()>& between = {}) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        fn();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        if (between) between();
    }
    std::nth_element(ms.begin(), ms.begin() + runs / 2, ms.end());
    return ms[static_cast<size_t>(runs / 2)];
}

}  // namespace brv::bench
