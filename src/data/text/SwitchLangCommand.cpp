#include "data/text/SwitchLangCommand.hpp"

#include "base/log/Log.hpp"
#include "data/text/LM.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GlobalState.hpp"
#include "engine/services/Settings.hpp"

namespace brv {
namespace {
Signal<int> g_tablesReload;
// Subscribers belong to one run of the game (or one test); a fresh state has none.
[[maybe_unused]] const bool g_reset =
    GlobalState::add("SwitchLangCommand", [] { g_tablesReload.clear(); });
}  // namespace

Signal<int>& SwitchLangCommand::tablesReload() { return g_tablesReload; }

void SwitchLangCommand::excute(int langID) {
    if (langID < LM::kFirstOffered || langID > LM::kLastOffered) {
        log::error("cannot switch to language id {}", langID);
        return;
    }
    Engine::current().settings().setInt(LM::kLangIdSetting, langID);
    LM::CURRENT_LANG(langID);
    g_tablesReload.emit(langID);
}

}  // namespace brv
