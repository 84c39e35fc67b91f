/*
 * Turns a class into a template path, builds an object from that template and makes sure it
 * carries the class's component. PathByType is pure text work, InstatiateTemplate checks that the
 * template exists, and CreateInstance joins the two and throws where no usable object can be made.
 */
#include "framework/ui/manager/TemplateFactory.hpp"

#include <typeindex>

#include "base/log/Log.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/UiBackend.hpp"
#include "engine/ui/UiElement.hpp"
#include "framework/util/FrameworkError.hpp"

namespace brv {
namespace {

void eraseAll(std::string& text, std::string_view part) {
    // An empty part would be found again and again without erasing anything, so the loop would
    // never end.
    if (part.empty()) return;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
}

// The namespace of a full class name; dots inside template arguments do not count.
std::string_view namespaceOf(const ClassInfo& type) {
    std::string_view name = type.fullName();
    size_t dot = name.substr(0, name.find('<')).rfind('.');
    if (dot == std::string_view::npos)
        throw FrameworkError(type.fullName() + " has no namespace to place its template");
    return name.substr(0, dot);
}

}  // namespace

std::string TemplateFactory::PathByType(const ClassInfo& type) {
    constexpr std::string_view kUiMark = "UI.";
    std::string_view ns = namespaceOf(type);
    size_t mark = ns.rfind(kUiMark);
    std::string path(mark == std::string_view::npos ? ns : ns.substr(mark + kUiMark.size()));
    std::string file = "." + std::string(type.shortName());
    eraseAll(file, "Controller");
    // For brv.UI.Menus.Shop.ShopController the path Menus.Shop loses .Shop and gets it back,
    // giving Menus/Shop. For brv.UI.Shop.ShopController the path is just Shop, with no leading dot
    // to match, so the result is Shop/Shop.
    eraseAll(path, file);
    path += file;
    for (char& c : path)
        if (c == '.') c = '/';
    return path;
}

GameObject* TemplateFactory::InstatiateTemplate(std::string_view path) {
    if (!Engine::current().ui().hasTemplate(path)) {
        log::error("No UI template found at {}", path);
        return nullptr;
    }
    return UiElement::instantiate(path);
}

Component& TemplateFactory::CreateInstance(const ClassInfo& type) {
    return CreateInstance(type, PathByType(type));
}

Component& TemplateFactory::CreateInstance(const ClassInfo& type, std::string_view templatePath) {
    GameObject* object = InstatiateTemplate(templatePath);
    if (!object)
        throw FrameworkError("cannot make a " + type.fullName() + ": no template at " +
                             std::string(templatePath));
    object->setName(std::string(type.shortName()));
    if (!type.canCreate()) {
        // The object already exists here and would be left behind if only the exception were
        // raised.
        Engine::current().destroy(object);
        throw FrameworkError(type.fullName() + " is no component class that can be made");
    }
    // A template may already carry the component, which is then used as it is. Only the exact
    // class counts, not a subclass.
    for (auto& c : object->components()) {
        Component& component = *c;
        if (std::type_index(typeid(component)) == type.type()) return component;
    }
    return *object->addComponent(type.create());
}

}  // namespace brv
