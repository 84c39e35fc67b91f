#pragma once
// A pack of goods sold in the store; its contents are fixed by the pack screen.

#include <string>

namespace brv {

class PackItemVO {
public:
    std::string productID;

    std::string name() const;  // "wc_pack"
};

}  // namespace brv
