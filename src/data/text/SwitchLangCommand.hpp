#pragma once
// Changes the interface language: stores the choice as the setting langID, makes it current,
// then tells the per-language tables (commentary, news, mail texts) to reload or drop their
// texts. Screens built afterwards show the new language; open labels keep theirs.

#include "engine/core/Signal.hpp"

namespace brv {

class SwitchLangCommand {
public:
    // An id outside the offered 1..5 is a logged error and changes nothing.
    static void excute(int langID);

    // Heard in connection order: per-language tables reload or drop their cache.
    static Signal<int>& tablesReload();
};

}  // namespace brv
