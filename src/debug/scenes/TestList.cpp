/*
 * Changes one element in each list, leaving the original as 1, 20, 3 and the copy as 10, 2, 3.
 */
#include "debug/scenes/TestList.hpp"

#include "base/log/Log.hpp"

namespace brv {

void TestList::start() {
    original = {1, 2, 3};
    copy = original;
    copy[0] = 10;
    original[1] = 20;
    log::info("a");
    finish();
}

}  // namespace brv
