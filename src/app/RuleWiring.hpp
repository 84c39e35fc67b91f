#pragma once
// Connects the rule layers to each other and to the screens where a rule asks something of a
// lower layer: the kick scene's reproducible sequences read the career's state, the career's
// difficulty asks the shoes in use whether they bring an extra team-mate, the match plays its
// player's moments in the kick scene, the kick scene opens its loading overlay, offers, result
// screens and the celebration of a won moment, and the round rules show their loading overlay
// and progress panel.

namespace brv {

class RuleWiring {
public:
    static void connect();
};

}  // namespace brv
