#pragma once
// A UI backend that keeps elements as plain records: templates are described in code, nothing is
// drawn, and events are raised by hand. Rule and screen logic runs on it without a toolkit.

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/UiBackend.hpp"

namespace brv {

struct MemoryTemplate {
    std::string name;
    std::vector<UiKind> kinds = {UiKind::Item};
    std::map<std::string, UiValue, std::less<>> properties;  // "x", "y", "width", "height", ...
    bool visible = true;
    std::vector<MemoryTemplate> children;
};

class MemoryUiBackend final : public UiBackend {
public:
    void addTemplate(std::string path, MemoryTemplate root);

    std::optional<UiNode> instantiate(std::string_view path, UiItem* parent) override;
    bool hasTemplate(std::string_view path) const override;
    void destroy(UiItem& root) override;
    glm::vec2 layoutSize() const override { return {720.0f, 1280.0f}; }
    bool hitsInteractive(glm::vec2 windowPoint) const override;

    // Raises an event on an element as the toolkit would (a tap gives "clicked").
    static void raise(UiItem& item, std::string_view event, const UiValue& arg = {});
    // Elements alive now, to check that screens clean up after themselves.
    size_t liveCount() const;

    struct Record;

private:
    UiNode build(const MemoryTemplate& t, const std::shared_ptr<Record>& parent);

    std::unordered_map<std::string, MemoryTemplate> templates_;
    std::vector<std::shared_ptr<Record>> alive_;
};

}  // namespace brv
