#pragma once
// One line of the diagnostics overlay, declared as an attribute on a class (see ClassInfo).
// Each DiagnosticCommand works on its own copies, so counters never share their counts.

#include <memory>
#include <string>

#include "framework/ui/diagnostics/DiagnosticColor.hpp"
#include "framework/ui/diagnostics/OverlayTextStyle.hpp"
#include "framework/util/ClassInfo.hpp"

namespace brv {

class Engine;

class DiagnosticAttribute : public Attribute {
public:
    explicit DiagnosticAttribute(DiagnosticColor color = DiagnosticColor::White);

    OverlayTextStyle Style;

    virtual void OnStart(const Engine& engine) = 0;
    // Once a frame.
    virtual void OnUpdate(const Engine& engine) = 0;
    virtual void OnRelease() {}
    // The line as shown; the full class name unless the line has a text of its own.
    virtual std::string Text() const;
    virtual std::unique_ptr<DiagnosticAttribute> Clone() const = 0;

protected:
    glm::vec4 _color;
};

}  // namespace brv
