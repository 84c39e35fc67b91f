/*
 * The typed lookups all go through GetTransform, which resolves the path below the component's
 * object and logs a miss; the wrappers then take the wanted part from the node found. They differ
 * only in the part's type and in the kind name that goes into the error text. Nothing is cached,
 * so each call searches again.
 */
#include "framework/ui/TExtensionMethods.hpp"

#include "base/log/Log.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "framework/scene/SceneObjectUtils.hpp"

namespace brv {
namespace {

template <class T>
T* part(const Component& component, std::string_view strPath, std::string_view kindName) {
    Transform* node = GetTransform(component, strPath, kindName);
    return node ? node->gameObject().getComponent<T>() : nullptr;
}

}  // namespace

Transform* GetTransform(const Component& component, std::string_view strPath,
                        std::string_view kindName) {
    if (GameObject* child = component.gameObject().find(strPath)) return &child->transform();
    // The path begins with a slash, which gives substr(1) its one character to drop: "/Root/Panel"
    // is logged as "Root/Panel", in the same form as the target path.
    std::string own = GetObjectPath(component.gameObject()).substr(1);
    log::error("找不到组件[{}].\n当前路径 : {}\n目标路径 : {}", kindName, own, strPath);
    return nullptr;
}

GameObject* GetTObject(const Component& component, std::string_view strPath) {
    Transform* node = GetTransform(component, strPath, "GameObject");
    return node ? &node->gameObject() : nullptr;
}

Transform* GetTTransform(const Component& component, std::string_view strPath) {
    return GetTransform(component, strPath, "Transform");
}

UiText* GetTText(const Component& c, std::string_view p) { return part<UiText>(c, p, "Text"); }
UiButton* GetTButton(const Component& c, std::string_view p) {
    return part<UiButton>(c, p, "Button");
}
UiImage* GetTImage(const Component& c, std::string_view p) { return part<UiImage>(c, p, "Image"); }
UiSlider* GetTSlider(const Component& c, std::string_view p) {
    return part<UiSlider>(c, p, "Slider");
}
UiImage* GetTRawImage(const Component& c, std::string_view p) {
    // Fetches the same part type as GetTImage; only the kind name in the log tells the two lookups
    // apart.
    return part<UiImage>(c, p, "RawImage");
}
UiInputField* GetTInputField(const Component& c, std::string_view p) {
    return part<UiInputField>(c, p, "InputField");
}

std::string GetObjectPath(const GameObject& object) {
    return SceneObjectUtils::NamesFromRoot(object, "/");
}

}  // namespace brv
