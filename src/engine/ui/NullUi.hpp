#pragma once
// The UI backend of an engine with no toolkit behind it: every template is missing.

#include "base/log/Log.hpp"
#include "engine/ui/UiBackend.hpp"

namespace brv {

class NullUiBackend final : public UiBackend {
public:
    std::optional<UiNode> instantiate(std::string_view path, UiItem*) override {
        log::error("no UI toolkit to build template {}", path);
        return std::nullopt;
    }
    bool hasTemplate(std::string_view) const override { return false; }
    void destroy(UiItem&) override {}
    glm::vec2 layoutSize() const override { return {720.0f, 1280.0f}; }
    bool hitsInteractive(glm::vec2) const override { return false; }
};

}  // namespace brv
