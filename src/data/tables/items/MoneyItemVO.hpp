#pragma once
// The base of the currency packs: coins bought with gems, gems bought in the store.

#include <string>

namespace brv {

class MoneyItemVO {
public:
    virtual ~MoneyItemVO() = default;

    int id = 0;
    int num = 0;       // currency the pack gives
    bool hot = false;  // marked in the coin table; nothing shows it

    virtual std::string icon() const { return {}; }
    virtual std::string name() const { return {}; }
};

}  // namespace brv
