#pragma once
// What the generator makes: each sound's file name, length and recipe.

#include <functional>
#include <string>
#include <vector>

#include "Synth.hpp"

namespace soundgen {

struct Recipe {
    std::string path;  // below the assets folder, without ".wav"
    double seconds;
    std::function<void(Clip&)> make;
    double peak = 0.89;  // about -1 dB
    bool loop = false;   // a seamless loop: tails wrap around, edges are not faded
};

// The fifty effects, in the order the sound manager names them.
std::vector<Recipe> effectRecipes();
// The looping background music.
Recipe musicRecipe();

}  // namespace soundgen
