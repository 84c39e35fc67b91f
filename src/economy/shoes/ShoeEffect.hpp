#pragma once
// One shoe effect, read like a flag: `if (ShoesBuff::attackBoost)`. Each reading asks the
// shoes in use of the loaded career afresh; nothing is stored, so nothing can go stale.

#include "data/tables/items/ShoesVO.hpp"

namespace brv {

class ShoeEffect {
public:
    constexpr explicit ShoeEffect(ShoesVO::Flag flag) : flag_(flag) {}
    ShoeEffect(const ShoeEffect&) = delete;
    ShoeEffect& operator=(const ShoeEffect&) = delete;

    // True while at least one pair in use has the flag.
    explicit operator bool() const;
    bool operator()() const { return static_cast<bool>(*this); }

private:
    ShoesVO::Flag flag_;
};

}  // namespace brv
