/*
 * Reads element properties by the type they hold: a value of an unexpected type gives the fallback
 * instead of an error.
 */
#include "engine/ui/UiPart.hpp"

namespace brv {

std::string UiPart::getString(std::string_view property) const {
    UiValue v = element().get(property);
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    return {};
}

double UiPart::getNumber(std::string_view property, double fallback) const {
    UiValue v = element().get(property);
    if (auto* d = std::get_if<double>(&v)) return *d;
    // An int is widened, so a stored 3 reads as 3.0.
    if (auto* i = std::get_if<int>(&v)) return *i;
    return fallback;
}

bool UiPart::getBool(std::string_view property, bool fallback) const {
    UiValue v = element().get(property);
    if (auto* b = std::get_if<bool>(&v)) return *b;
    return fallback;
}

}  // namespace brv
