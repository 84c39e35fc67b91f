/*
 * Touches each text table once for the sake of loading it and discards what comes back.
 */
#include "debug/scenes/TestLang.hpp"

#include "data/text/LM.hpp"
#include "data/text/MailConfProxy.hpp"
#include "data/text/MatchLangConfProxy.hpp"

namespace brv {

void TestLang::start() {
    (void)LM::getText("ok");
    (void)MatchLangConfProxy::instance();
    (void)MailConfProxy::instance();
    finish();
}

}  // namespace brv
