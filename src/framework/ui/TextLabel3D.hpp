#pragma once
// A text label placed in the 3D world (a name over a figure, a board caption). The renderer's
// label component implements it; text lookups fill it through this face alone.

#include <string>

#include "engine/core/Component.hpp"

namespace brv {

class TextLabel3D : public Component {
public:
    virtual std::string text() const = 0;
    virtual void setText(const std::string& text) = 0;
};

}  // namespace brv
