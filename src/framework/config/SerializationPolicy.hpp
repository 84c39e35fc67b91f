#pragma once
// How a configuration is written to and read from a stream. A policy class names its file
// extension and offers, for the configuration classes it serves,
//     template <class T> void Store(const T& item, std::ostream& out);
//     template <class T> std::unique_ptr<T> Restore(std::istream& in);
// Restore raises an error for data it cannot read.

#include <concepts>
#include <iosfwd>
#include <memory>
#include <string>
#include <type_traits>

namespace brv {

class SerializationPolicy {
public:
    virtual ~SerializationPolicy() = default;
    // Without the dot.
    virtual std::string FileExtention() const = 0;
};

template <class P, class T>
concept SerializationPolicyFor = std::is_base_of_v<SerializationPolicy, P> &&
    std::is_default_constructible_v<P> &&
    requires(P policy, const T& item, std::ostream& out, std::istream& in) {
    policy.template Store<T>(item, out);
    { policy.template Restore<T>(in) } -> std::same_as<std::unique_ptr<T>>;
};

}  // namespace brv
