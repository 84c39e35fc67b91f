#pragma once
// The GameObject side of one named element of a UI template. It owns the toolkit's item, keeps
// the element's visibility in step with the object's active state, moves the item when the
// object changes parent or sibling order, and raises the element's events as a signal.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Signal.hpp"
#include "engine/ui/UiBackend.hpp"

namespace brv {

class GameObject;

class UiElement : public Component {
public:
    explicit UiElement(std::unique_ptr<UiItem> item);
    ~UiElement() override;

    // Builds a template under parent's element (or as a new top layer when parent carries no
    // element) and mirrors it as objects; null, with a logged error, when it cannot be built.
    static GameObject* instantiate(std::string_view templatePath, GameObject* parent = nullptr);

    UiItem& item() const { return *item_; }
    bool hasKind(UiKind kind) const;

    // Group alpha: multiplies into every descendant.
    void setAlpha(float alpha) { item_->setOpacity(alpha); }
    float alpha() const { return item_->opacity(); }
    // Whether this element and everything below it takes input.
    void setInteractable(bool on) { item_->setInputEnabled(on); }
    bool interactable() const { return item_->inputEnabled(); }

    // Movement from the layout place in points, y up.
    void setOffset(glm::vec2 offset) { item_->setOffset(offset); }
    glm::vec2 offset() const { return item_->offset(); }
    void setScale(glm::vec2 scale) { item_->setScale(scale); }
    void setScale(float scale) { item_->setScale({scale, scale}); }
    glm::vec2 scale() const { return item_->scale(); }
    void setRotation(float degrees) { item_->setRotation(degrees); }
    float rotation() const { return item_->rotation(); }
    void setZ(double z) { item_->setZ(z); }
    // Layout size in points.
    glm::vec2 size() const;
    void setSize(glm::vec2 size);
    // Centre in window points, y up from the bottom edge, as the engine's Input reports pointers.
    glm::vec2 screenCentre() const;

    void set(std::string_view property, const UiValue& value) {
        item_->setProperty(property, value);
    }
    UiValue get(std::string_view property) const { return item_->property(property); }
    void invoke(std::string_view method, const std::vector<UiValue>& args = {}) {
        item_->invoke(method, args);
    }

    // Every event the element raises ("clicked", "valueChanged", "animationEnded", ...).
    Signal<std::string_view, const UiValue&> event;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void reparentItem();
    void reorderChildren();

    std::unique_ptr<UiItem> item_;
    bool removed_ = false;
};

}  // namespace brv
