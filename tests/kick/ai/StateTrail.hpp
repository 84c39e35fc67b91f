#pragma once
// The behaviour states a figure went through, each noted once as it came, for test messages
// and for asking whether a state was entered; and the ball thrown as a shot in play.

#include <cxxabi.h>

#include <cstdlib>
#include <glm/vec3.hpp>
#include <string>
#include <typeinfo>
#include <vector>

#include "../ball/KickField.hpp"
#include "kick/ai/BaseAI.hpp"

namespace brv::test {

struct StateTrail {
    std::vector<std::string> seen;

    // The class name of the state without its namespace, "none" for no state.
    static std::string nameOf(const BaseAI* s) {
        if (!s) return "none";
        int status = 0;
        char* full = abi::__cxa_demangle(typeid(*s).name(), nullptr, nullptr, &status);
        std::string n = status == 0 && full ? full : typeid(*s).name();
        std::free(full);
        const size_t colon = n.rfind("::");
        return colon == std::string::npos ? n : n.substr(colon + 2);
    }
    void noteState(const BaseAI* s) {
        const std::string n = nameOf(s);
        if (seen.empty() || seen.back() != n) seen.push_back(n);
    }
    // Whether a state whose name starts so was entered.
    bool saw(const std::string& name) const {
        for (const auto& s : seen)
            if (s.rfind(name, 0) == 0) return true;
        return false;
    }
    std::string trail() const {
        std::string s;
        for (const auto& n : seen) s += n + " ";
        return s;
    }
};

// Sends the ball from where it lies so that it is at `target` after `seconds` under its
// gravity, as the user's shot in play.
inline void launchBall(KickField& f, glm::vec3 target, float seconds) {
    glm::vec3 v = (target - f.pos()) / seconds;
    v.y += 0.5f * Ball::kGravity * seconds;
    f.body->setVelocity(v);
    f.session->shooted = true;
    f.ball->reset();
}

}  // namespace brv::test
