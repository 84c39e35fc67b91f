#pragma once
// TODO: placeholder until the language switch lands on main; the merge takes that file instead.

#include "data/text/LM.hpp"

namespace brv {

class SwitchLangCommand {
public:
    static void excute(int langID) { LM::setCURRENT_LANG(langID); }
};

}  // namespace brv
