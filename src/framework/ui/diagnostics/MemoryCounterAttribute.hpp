#pragma once
// A memory line with no reading of its own: it shows its class name.

#include "framework/ui/diagnostics/DiagnosticAttribute.hpp"

namespace brv {

class MemoryCounterAttribute : public DiagnosticAttribute {
public:
    explicit MemoryCounterAttribute(DiagnosticColor color) : DiagnosticAttribute(color) {}

    void OnStart(const Engine&) override {}
    void OnUpdate(const Engine&) override {}
    std::unique_ptr<DiagnosticAttribute> Clone() const override {
        return std::make_unique<MemoryCounterAttribute>(*this);
    }
};

}  // namespace brv
