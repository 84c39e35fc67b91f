#pragma once
// Makes UI objects from UI templates. A class's template lives at a path derived from its
// namespace and name: the part of the namespace after the last "UI." gives the folders, the
// class name without "Controller" the file, so brv.UI.Shop.ShopController reads "Shop/Shop" and
// brv.UI.Screens.MainMenu reads "Screens/MainMenu" (a folder named like the class is not
// doubled). The template gives the looks; the class's component is added to the new object.

#include <string>
#include <string_view>

#include "engine/core/GameObject.hpp"
#include "framework/util/ClassInfo.hpp"
#include "framework/util/EnumUtils.hpp"

namespace brv {

class TemplateFactory {
public:
    // The template path of a class; FrameworkError for a class outside any namespace.
    static std::string PathByType(const ClassInfo& type);

    // A new object built from the template at the path, or null (logged) when there is none.
    static GameObject* InstatiateTemplate(std::string_view path);

    // A new object from the class's template, named with its short name, carrying a component
    // of the class. A missing template is logged and raises FrameworkError.
    static Component& CreateInstance(const ClassInfo& type);
    template <class T>
    static T& CreateInstance() {
        return static_cast<T&>(CreateInstance(ClassInfo::of<T>()));
    }
    // The same from a given template instead of the class's own.
    template <class T>
    static T& CreateInstance(std::string_view templatePath) {
        return static_cast<T&>(CreateInstance(ClassInfo::of<T>(), templatePath));
    }
    // An object from the template named after an enumeration value, below its enumeration's
    // folder ("Popups/PopupKind/Reward"), named with the value's name; null (logged) if none.
    template <DescribedEnum E>
    static GameObject* CreateInstance(E value) {
        std::string name = memberName(value);
        GameObject* object = InstatiateTemplate(PathByType(ClassInfo::of<E>()) + "/" + name);
        if (object) object->setName(std::move(name));
        return object;
    }

private:
    template <DescribedEnum E>
    static std::string memberName(E value) {
        for (auto& member : EnumMembers<E>::list())
            if (member.value == value) return member.name;
        return std::to_string(static_cast<long long>(value));
    }
    static Component& CreateInstance(const ClassInfo& type, std::string_view templatePath);
};

}  // namespace brv
