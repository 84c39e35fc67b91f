/*
 * Replaces or drops the single match record; the registered reset drops it too, so its flags do
 * not carry over.
 */
#include "data/match/MatchSession.hpp"

#include "engine/core/GlobalState.hpp"

namespace brv {

namespace {
const bool registered = GlobalState::add("MatchSession", [] { MatchSession::destroy(); });
}  // namespace

void MatchSession::init() { instance_ = std::make_unique<MatchSession>(); }
void MatchSession::destroy() { instance_.reset(); }

}  // namespace brv
