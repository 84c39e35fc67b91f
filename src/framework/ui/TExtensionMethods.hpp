#pragma once
// Lookups of a screen's children by slash path ("Panel/btns/okBtn", relative to the component's
// object) returning one of their UI parts. A path that names no child is reported as a logged
// error naming the wanted kind, the screen's own path and the target path, and gives null; a
// child that exists but lacks the part gives null quietly.

#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "framework/util/ClassName.hpp"

namespace brv {

class Transform;
class UiText;
class UiButton;
class UiImage;
class UiSlider;
class UiInputField;

// The child's placement node; kindName only goes into the error message.
Transform* GetTransform(const Component& component, std::string_view strPath,
                        std::string_view kindName);
GameObject* GetTObject(const Component& component, std::string_view strPath);
Transform* GetTTransform(const Component& component, std::string_view strPath);
UiText* GetTText(const Component& component, std::string_view strPath);
UiButton* GetTButton(const Component& component, std::string_view strPath);
UiImage* GetTImage(const Component& component, std::string_view strPath);
UiSlider* GetTSlider(const Component& component, std::string_view strPath);
// Pictures shown as they are; the same image part as GetTImage.
UiImage* GetTRawImage(const Component& component, std::string_view strPath);
UiInputField* GetTInputField(const Component& component, std::string_view strPath);

template <class T>
T* GetTUI(const Component& component, std::string_view strPath) {
    Transform* node = GetTransform(component, strPath, ClassName::of<T>());
    return node ? node->gameObject().template getComponent<T>() : nullptr;
}

// "/Root/Panel/Label" for an object Label under Panel under Root.
std::string GetObjectPath(const GameObject& object);

}  // namespace brv
