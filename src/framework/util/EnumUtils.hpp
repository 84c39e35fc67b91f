#pragma once
// Metadata of enumerations: the members in declaration order, their names and the attributes
// on them. An enumeration is described by a specialisation of EnumMembers:
//
//     template <> struct EnumMembers<Kit> {
//         static std::vector<EnumMember<Kit>> list() {
//             return {{Kit::Home, "Home", {std::make_shared<DescriptionAttribute>("home")}},
//                     {Kit::Away, "Away"}};
//         }
//     };
//
// Using EnumUtils with a type that is no described enumeration does not compile.

#include <algorithm>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Random.hpp"
#include "framework/util/ClassInfo.hpp"

namespace brv {

template <class E>
struct EnumMember {
    E value;
    std::string name;
    AttributeList attributes;  // may be left out
};

template <class E>
struct EnumMembers;

template <class E>
concept DescribedEnum = std::is_enum_v<E> && requires {
    { EnumMembers<E>::list() } -> std::same_as<std::vector<EnumMember<E>>>;
};

// The readable text of a member.
class DescriptionAttribute : public Attribute {
public:
    explicit DescriptionAttribute(std::string description) : Description(std::move(description)) {}
    std::string Description;
};

// Ties a member to a class.
class TypedFieldAttribute : public Attribute {
public:
    explicit TypedFieldAttribute(ClassRef type) : CorrespondingType(type) {}
    ClassRef CorrespondingType;
};

class EnumUtils {
public:
    // The class of the member's TypedFieldAttribute; null without a member or a mark.
    template <DescribedEnum E>
    static ClassRef GetCorrespondingType(E value) {
        auto* mark = GetAttribute<TypedFieldAttribute>(value);
        return mark ? mark->CorrespondingType : nullptr;
    }
    // The member's description, or null.
    template <DescribedEnum E>
    static const std::string* GetDescription(E value) {
        auto* mark = GetAttribute<DescriptionAttribute>(value);
        return mark ? &mark->Description : nullptr;
    }
    // The first attribute of kind T on the member, or null.
    template <class T, DescribedEnum E>
    static const T* GetAttribute(E enumValue) {
        static const auto members = EnumMembers<E>::list();
        auto member = std::ranges::find(members, enumValue, &EnumMember<E>::value);
        if (member == members.end()) return nullptr;
        for (auto& a : member->attributes)
            if (auto* found = dynamic_cast<const T*>(a.get())) return found;
        return nullptr;
    }
    template <class T, DescribedEnum E>
    static bool HasAttribute(E enumValue) {
        return GetAttribute<T>(enumValue) != nullptr;
    }
    // Every value in declaration order.
    template <DescribedEnum E>
    static std::vector<E> GetValues() {
        std::vector<E> out;
        for (auto& m : EnumMembers<E>::list()) out.push_back(m.value);
        return out;
    }
    // The value declared after src; the first after the last.
    template <DescribedEnum E>
    static E Next(E src) {
        auto values = GetValues<E>();
        auto at = std::ranges::find(values, src);
        if (at == values.end() || ++at == values.end()) return values.front();
        return *at;
    }
    // A uniformly drawn value (the platform's generator).
    template <DescribedEnum E>
    static E Random() {
        auto values = GetValues<E>();
        std::uniform_int_distribution<size_t> pick(0, values.size() - 1);
        return values[pick(brv::Random::generator())];
    }
};

}  // namespace brv
