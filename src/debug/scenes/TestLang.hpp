#pragma once
// Loads the text tables on start: the UI text of "ok", the commentary table and the mail table.
// Each table reports its own problems in the log; a clean log means all three loaded.

#include "debug/scenes/TestComponent.hpp"

namespace brv {

class TestLang : public TestComponent {
protected:
    void start() override;
};

}  // namespace brv
