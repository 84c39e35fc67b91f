#pragma once
// Class metadata at run time: a class value that can be stored and compared, its readable name,
// a factory for component classes, and the attributes the class declares. A class declares its
// attributes with a static function, which subclasses inherit unless they declare their own:
//
//     class Reload : public StateCommand {
//     public:
//         static AttributeList Attributes() { return {std::make_shared<SingletoneAttribute>()}; }
//     };
//
// ClassInfo::of<T>() registers T the first time it is asked for, so a class is found by its
// type or full name once any code has named it.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Component.hpp"
#include "framework/util/ClassName.hpp"

namespace brv {

// Base of every attribute. An attribute that subclasses do not inherit names the class it was
// declared for, and is dropped from the metadata of every other class that sees it.
class Attribute {
public:
    virtual ~Attribute() = default;
    virtual const std::type_info* declaredFor() const { return nullptr; }
};

using AttributeList = std::vector<std::shared_ptr<const Attribute>>;

class ClassInfo {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    template <class T>
    static const ClassInfo& of() {
        static const ClassInfo& info =
            enrol(typeid(T), ClassName::of<T>(), factoryOf<T>(), attributesOf<T>());
        return info;
    }
    // A class some code has named, or null.
    static const ClassInfo* find(std::type_index type);
    static const ClassInfo* find(std::string_view fullName);

    const std::string& fullName() const { return fullName_; }
    // The name without its namespaces ("TimeCommand").
    std::string_view shortName() const;
    std::type_index type() const { return type_; }
    bool canCreate() const { return static_cast<bool>(factory_); }
    // A new component of this class, not yet on an object; FrameworkError for an abstract
    // class or one that is no component.
    std::unique_ptr<Component> create() const;

    const AttributeList& attributes() const { return attributes_; }
    // The first attribute of kind A (or a subclass of it), or null.
    template <class A>
    const A* attribute() const {
        for (auto& a : attributes_)
            if (auto* found = dynamic_cast<const A*>(a.get())) return found;
        return nullptr;
    }
    // Whether an attribute of exactly the class A is declared.
    template <class A>
    bool hasExactly() const {
        for (auto& a : attributes_) {
            const auto& attribute = *a;
            if (typeid(attribute) == typeid(A)) return true;
        }
        return false;
    }

    friend bool operator==(const ClassInfo& a, const ClassInfo& b) { return &a == &b; }

private:
    ClassInfo(std::type_index type, std::string fullName, Factory factory,
              AttributeList attributes);
    static const ClassInfo& enrol(const std::type_info& type, std::string fullName, Factory factory,
                                  AttributeList attributes);

    template <class T>
    static Factory factoryOf() {
        if constexpr (std::is_base_of_v<Component, T> && !std::is_abstract_v<T> &&
                      std::is_default_constructible_v<T>)
            return [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        else
            return nullptr;
    }
    template <class T>
    static AttributeList attributesOf() {
        AttributeList out;
        if constexpr (requires { T::Attributes(); }) {
            for (auto& a : T::Attributes()) {
                const std::type_info* owner = a->declaredFor();
                if (!owner || *owner == typeid(T)) out.push_back(a);
            }
        }
        return out;
    }

    std::type_index type_;
    std::string fullName_;
    Factory factory_;
    AttributeList attributes_;
};

// A run-time class value, as tables of classes hold them.
using ClassRef = const ClassInfo*;

}  // namespace brv
