// Writes every sound of the game into the assets folder, or with --check compares what it
// would write with the files there (exit 1 and the differing names when they differ).
//   soundgen [--check] <assets folder>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "Recipes.hpp"

namespace {

std::string render(const soundgen::Recipe& r) {
    soundgen::Clip clip(r.path, r.seconds);
    r.make(clip);
    clip.finish(r.peak, !r.loop);
    return clip.wav();
}

std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

int main(int argc, char** argv) {
    const bool check = argc == 3 && std::string(argv[1]) == "--check";
    if (argc != 2 && !check) {
        std::cerr << "usage: soundgen [--check] <assets folder>\n";
        return 2;
    }
    const std::filesystem::path root = argv[argc - 1];
    auto recipes = soundgen::effectRecipes();
    recipes.push_back(soundgen::musicRecipe());
    int differing = 0;
    size_t bytes = 0;
    for (const auto& r : recipes) {
        const std::string wav = render(r);
        const auto file = root / (r.path + ".wav");
        bytes += wav.size();
        if (check) {
            if (readFile(file) != wav) {
                std::cerr << file.string() << " differs from what the generator makes\n";
                ++differing;
            }
            continue;
        }
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << wav;
    }
    std::cout << recipes.size() << " sounds, " << bytes << " bytes"
              << (check ? (differing ? ", some differ" : ", all match") : " written") << "\n";
    return differing ? 1 : 0;
}
