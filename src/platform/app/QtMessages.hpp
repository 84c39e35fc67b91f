#pragma once
// Sends the toolkit's own messages to the game's log. A warning from a template (a binding
// loop, a missing property, a script error) is a fault of that template and is logged as an
// error, so the test that meets it fails; the toolkit's other warnings are logged as warnings.

namespace brv {

class QtMessages {
public:
    static void routeToLog();
};

}  // namespace brv
