/*
 * Turns reading an effect into a ShoesBuff::anyUsing query for its flag.
 */
#include "economy/shoes/ShoeEffect.hpp"

#include "economy/shoes/ShoesBuff.hpp"

namespace brv {

ShoeEffect::operator bool() const { return ShoesBuff::anyUsing(flag_); }

}  // namespace brv
