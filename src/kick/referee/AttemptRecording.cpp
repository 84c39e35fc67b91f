/*
 * Holds the one shared recorder, building the default on first use and again after a null install.
 */
#include "kick/referee/AttemptRecording.hpp"

#include "engine/core/GlobalState.hpp"

namespace brv {

namespace {
std::unique_ptr<AttemptRecording> g_recording;
const bool registered =
    GlobalState::add("AttemptRecording", [] { AttemptRecording::install(nullptr); });
}  // namespace

AttemptRecording& AttemptRecording::current() {
    if (!g_recording) g_recording = std::make_unique<AttemptRecording>();
    return *g_recording;
}

// Destroys the previous recorder, so references taken earlier from current() must not be kept
// across this call.
void AttemptRecording::install(std::unique_ptr<AttemptRecording> recording) {
    g_recording = std::move(recording);
}

}  // namespace brv
