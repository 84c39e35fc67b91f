#pragma once
// Readable class names at run time: the namespace and class joined by dots ("brv.SoundManager"),
// as singleton objects are named and lookup errors report the kind they wanted.

#include <string>
#include <typeinfo>

namespace brv {

class ClassName {
public:
    template <class T>
    static std::string of() {
        return fromTypeInfo(typeid(T));
    }
    static std::string fromTypeInfo(const std::type_info& type);
};

}  // namespace brv
