#include "engine/ui/UiElement.hpp"

#include <algorithm>

#include "base/log/Log.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiWidgets.hpp"

namespace brv {

namespace {

// Adds the components that match the element's kinds, so screens reach them by type.
void addKindComponents(GameObject& object, const UiItem& item) {
    for (UiKind kind : item.kinds()) {
        switch (kind) {
            case UiKind::Text:
            case UiKind::RichText:
                if (!object.getComponent<UiText>()) object.addComponent<UiText>();
                break;
            case UiKind::Image:
                object.addComponent<UiImage>();
                break;
            case UiKind::Button:
                object.addComponent<UiButton>();
                break;
            case UiKind::Slider:
                object.addComponent<UiSlider>();
                break;
            case UiKind::Toggle:
                object.addComponent<UiToggle>();
                break;
            case UiKind::InputField:
                object.addComponent<UiInputField>();
                break;
            case UiKind::ScrollView:
                object.addComponent<UiScrollView>();
                break;
            case UiKind::Item:
                break;
        }
    }
}

// parentShown: whether the parent element shows. A toolkit may report an item under a hidden
// parent as hidden too, so only an item hidden below a showing parent is hidden by its own
// switch; the children of a template-hidden panel start active and show with the panel.
GameObject* mirror(UiNode& node, GameObject* parent, bool parentShown) {
    Engine& engine = Engine::current();
    UiItem& item = *node.item;
    GameObject* object = engine.createObject(item.name(), parent);
    // The object's active state carries the element's own visibility from now on.
    const bool shown = item.visible();
    if (!shown && parentShown) object->setActive(false);
    object->addComponent<UiElement>(std::move(node.item));
    addKindComponents(*object, object->getComponent<UiElement>()->item());
    for (UiNode& child : node.children) mirror(child, object, shown);
    return object;
}

}  // namespace

UiElement::UiElement(std::unique_ptr<UiItem> item) : item_(std::move(item)) {}

UiElement::~UiElement() = default;

GameObject* UiElement::instantiate(std::string_view templatePath, GameObject* parent) {
    UiItem* parentItem = nullptr;
    if (parent) {
        if (auto* element = parent->getComponent<UiElement>()) parentItem = &element->item();
    }
    std::optional<UiNode> tree = Engine::current().ui().instantiate(templatePath, parentItem);
    if (!tree || !tree->item) return nullptr;  // the backend has logged why
    return mirror(*tree, parent, true);
}

bool UiElement::hasKind(UiKind kind) const {
    auto kinds = item_->kinds();
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

glm::vec2 UiElement::size() const {
    glm::vec4 r = item_->rect();
    return {r.z, r.w};
}

void UiElement::setSize(glm::vec2 size) {
    item_->setProperty("width", static_cast<double>(size.x));
    item_->setProperty("height", static_cast<double>(size.y));
}

glm::vec2 UiElement::screenCentre() const {
    glm::vec4 r = item_->windowRect();
    float height = engine().ui().layoutSize().y;
    return {r.x + r.z * 0.5f, height - (r.y + r.w * 0.5f)};
}

void UiElement::awake() {
    Handle<UiElement> self(this);
    item_->setEventHandler([self](std::string_view name, const UiValue& arg) {
        if (self) self->event.emit(name, arg);
    });
    onMessage("onParentChanged", [this](const std::any&) { reparentItem(); });
    onMessage("onChildrenOrderChanged", [this](const std::any&) { reorderChildren(); });
}

void UiElement::onEnable() {
    if (!removed_) item_->setVisible(true);
}

void UiElement::onDisable() {
    if (!removed_ && !destroying()) item_->setVisible(false);
}

void UiElement::onDestroy() {
    if (removed_) return;
    removed_ = true;
    item_->setEventHandler({});
    // The item of a parent being destroyed too goes with it; only the topmost one is removed.
    GameObject* parent = gameObject().parent();
    bool parentGoes = parent && parent->destroying() && parent->getComponent<UiElement>();
    if (!parentGoes) engine().ui().destroy(*item_);
}

void UiElement::reparentItem() {
    GameObject* parent = gameObject().parent();
    UiElement* parentElement = parent ? parent->getComponent<UiElement>() : nullptr;
    item_->setParentItem(parentElement ? &parentElement->item() : nullptr);
}

void UiElement::reorderChildren() {
    std::vector<UiItem*> order;
    for (size_t i = 0; i < gameObject().childCount(); ++i) {
        if (auto* element = gameObject().child(i)->getComponent<UiElement>())
            order.push_back(&element->item());
    }
    item_->orderChildren(order);
}

}  // namespace brv
