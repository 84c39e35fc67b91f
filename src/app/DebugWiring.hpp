#pragma once
// Puts the development buttons on the screens that carry them: the week skipping and resource
// strip on the career hub (shown in development and debug runs) and the result buttons on the
// match screen (acting in development runs). Each tool decides for itself whether it shows.

namespace brv {

class DebugWiring {
public:
    static void connect();
};

}  // namespace brv
