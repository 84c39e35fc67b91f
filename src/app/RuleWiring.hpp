#pragma once
// Connects the rule layers to each other where a rule asks a question of a lower layer: the
// career's difficulty asks the shoes in use whether they bring an extra team-mate, the match
// opens its goal-attempt offer, and the kick scene its celebration of a won moment.

namespace brv {

class RuleWiring {
public:
    static void connect();
};

}  // namespace brv
