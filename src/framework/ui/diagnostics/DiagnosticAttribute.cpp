/*
 * Sets a line's declared colour and its fallback text.
 */
#include "framework/ui/diagnostics/DiagnosticAttribute.hpp"

#include "framework/util/ClassName.hpp"

namespace brv {

DiagnosticAttribute::DiagnosticAttribute(DiagnosticColor color)
    : _color(color == DiagnosticColor::Blue ? glm::vec4(0.0f, 0.0f, 1.0f, 1.0f)
                                            : glm::vec4(1.0f, 1.0f, 1.0f, 1.0f)) {
    // _color keeps the declared colour, so a line that recolours its style can return to it.
    Style.normalTextColor = _color;
}

std::string DiagnosticAttribute::Text() const { return ClassName::fromTypeInfo(typeid(*this)); }

}  // namespace brv
