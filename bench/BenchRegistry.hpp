#pragma once
// A benchmark is a named figure: each registers a function that measures and returns it.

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

}  // namespace brv::bench
