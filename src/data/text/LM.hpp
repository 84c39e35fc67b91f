#pragma once
// TODO: placeholder until the text lookup lands on main; the merge takes that file instead.
// It answers every key as missing ("UD-" and the key) and only remembers the language id.

#include <string>

namespace brv {

class LM {
public:
    static std::string getText(const std::string& strKey) { return "UD-" + strKey; }
    static int CURRENT_LANG() { return currentLang(); }
    static void setCURRENT_LANG(int langID) { currentLang() = langID; }

private:
    static int& currentLang() {
        static int lang = 1;
        return lang;
    }
};

}  // namespace brv
