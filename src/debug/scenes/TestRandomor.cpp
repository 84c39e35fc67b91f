/*
 * Builds a new sequence for each seed, logs just its first value and then finishes.
 */
#include "debug/scenes/TestRandomor.hpp"

#include "base/log/Log.hpp"
#include "base/random/Randomor.hpp"

namespace brv {

void TestRandomor::start() {
    for (float seed : kSeeds) {
        Randomor sequence(seed);
        log::info("{}", sequence.Range(0.0f, 1.0f));
    }
    finish();
}

}  // namespace brv
