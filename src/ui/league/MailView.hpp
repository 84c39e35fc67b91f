#pragma once
// TODO: the inbox of the career. Not built yet: create opens nothing and returns null, and the
// caller keeps its own screen.

#include "engine/core/Component.hpp"

namespace brv {

class MailView : public Component {
public:
    static MailView* create() { return nullptr; }
};

}  // namespace brv
