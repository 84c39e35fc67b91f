#pragma once
// Shows that a copied list is a list of its own: on start it copies the list 1, 2, 3, changes
// the first element of the copy and the second of the original, and logs "a".

#include <vector>

#include "debug/scenes/TestComponent.hpp"

namespace brv {

class TestList : public TestComponent {
public:
    // The two lists after the changes, to look at in a debugger.
    std::vector<int> original;
    std::vector<int> copy;

protected:
    void start() override;
};

}  // namespace brv
