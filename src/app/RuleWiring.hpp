#pragma once
// Connects the rule layers to each other where a rule asks a question of a lower layer: the
// career's difficulty asks the shoes in use whether they bring an extra team-mate, and the kick
// scene opens its celebration of a won moment.

namespace brv {

class RuleWiring {
public:
    static void connect();
};

}  // namespace brv
