/*
 * Builds inbox mail titles and bodies from a table that is parsed on the first request and kept in
 * dic_ until a language switch drops it. A request goes through textOf(), which picks the mail
 * type and language and returns a copy, and the fill functions then replace the placeholders in
 * that copy. The table holds every language at once, so the language is chosen per request and not
 * when the table is read.
 */
#include "data/text/MailConfProxy.hpp"

#include "base/log/Log.hpp"
#include "base/xml/XMLParser.hpp"
#include "data/tables/LazyInstance.hpp"
#include "data/tables/items/ItemConfProxy.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "data/text/LM.hpp"
#include "data/text/SwitchLangCommand.hpp"
#include "data/text/TextFill.hpp"
#include "engine/services/Resources.hpp"

namespace brv {
namespace {
LazyInstance<MailConfProxy> g_instance("MailConfProxy");
constexpr const char* kMissingPrefix = "UD-";

// Splits "title|body" at the first bar and stores both halves under the language code. An empty
// text is stored as kEmptyText, which counts as a text: textOf() then finds it and does not fall
// back to English.
void storeText(MailStrVO& vo, const std::string& code, std::string_view text) {
    if (text.empty()) {
        vo.titleDic[code] = vo.strDic[code] = MailConfProxy::kEmptyText;
        return;
    }
    size_t bar = text.find('|');
    if (bar == std::string_view::npos) {
        log::error("mail {} ({}) has no title|body bar", vo.type, code);
        vo.titleDic[code] = vo.strDic[code] = std::string(text);
        return;
    }
    vo.titleDic[code] = std::string(text.substr(0, bar));
    // Anything after a second bar is not part of the body.
    vo.strDic[code] = std::string(text.substr(bar + 1, text.find('|', bar + 1) - bar - 1));
}

MailStrVO readMail(const XMLNode& node, size_t number) {
    MailStrVO vo;
    vo.type = std::string(node.GetValue("type>0>_text").value_or(""));
    if (vo.type.empty()) log::error("mail {} has no type", number);
    for (std::string_view code : LM::LANG_ARR) {
        std::optional<std::string_view> text = node.GetValue(std::string(code) + ">0>_text");
        if (!text) {
            log::error("mail error {} ({})", code, vo.type);
            // Nothing is stored for this code, and that gap is what makes textOf() try
            // kFallbackLang.
            continue;
        }
        storeText(vo, std::string(code), *text);
    }
    return vo;
}
}  // namespace

MailConfProxy& MailConfProxy::instance() { return g_instance.get(); }

MailConfProxy::MailConfProxy() {
    SwitchLangCommand::tablesReload().connect([](int) {
        if (g_instance.exists()) g_instance.get().reset();
    });
}

void MailConfProxy::setSource() {
    // An empty table is put in place before anything can fail, so after a failed read table() does
    // not try again on each request; only reset() allows another attempt.
    dic_.emplace();
    std::optional<std::string> text = Resources::current().text(kResource);
    if (!text) return;
    std::optional<XMLNode> root = XMLParser().Parse(*text);
    const XMLNodeList* mails = root ? root->GetNodeList("Mails>0>mail") : nullptr;
    if (!mails) {
        log::error("{}: not a readable mail table", kResource);
        return;
    }
    for (size_t i = 0; i < mails->size(); ++i) {
        MailStrVO vo = readMail((*mails)[i], i + 1);
        // Copied out because vo itself is moved into the map in the same call. A repeated type
        // replaces the earlier mail, and a mail without a type is dropped.
        std::string type = vo.type;
        if (!type.empty()) dic_->insert_or_assign(std::move(type), std::move(vo));
    }
}

const std::map<std::string, MailStrVO, std::less<>>& MailConfProxy::table() {
    if (!dic_) setSource();
    return *dic_;
}

std::optional<std::string> MailConfProxy::textOf(std::string_view type, bool title) {
    auto found = table().find(type);
    if (found == table().end()) {
        log::error("{} is not found in MailConfProxy", type);
        return std::nullopt;
    }
    const Texts& texts = title ? found->second.titleDic : found->second.strDic;
    auto text = texts.find(LM::currentLangName());
    if (text == texts.end()) text = texts.find(kFallbackLang);
    if (text == texts.end()) {
        log::error("mail {} has no text in {} or {}", type, LM::currentLangName(), kFallbackLang);
        return std::nullopt;
    }
    return text->second;
}

// A team of 0 or less leaves "#t#" in the text, while an unknown team id replaces it with nothing.
// The coins are filled in even when they are 0.
void MailConfProxy::fillShared(std::string& text, int team, int coin, int item) {
    if (team > 0) {
        TeamsConfigProxy::TeamPtr vo = TeamsConfigProxy::instance().getTeamVOByID(team);
        replaceAll(text, "#t#", vo ? vo->name : std::string());
    }
    replaceAll(text, "#c#", std::to_string(coin));
    fillItem(text, item);
}

// Does nothing for an item of 0 or less, which getMailStrByType() uses to hold "#i#" back until
// the player's name is in.
void MailConfProxy::fillItem(std::string& text, int item) {
    if (item <= 0) return;
    const ItemVO* vo = ItemConfProxy::instance().getItemVOByID(item);
    replaceAll(text, "#i#", vo ? vo->name() : std::string());
}

std::string MailConfProxy::getMailTitleByType(std::string_view type, int team, int coin, int item) {
    std::optional<std::string> text = textOf(type, true);
    if (!text) return kMissingPrefix + std::string(type);
    fillShared(*text, team, coin, item);
    return *text;
}

std::string MailConfProxy::getMailStrByType(std::string_view type, int team, int coin, int item,
                                            const MailDetails& details) {
    std::optional<std::string> text = textOf(type, false);
    if (!text) return kMissingPrefix + std::string(type);
    // The player's name is filled between the coins and the item.
    fillShared(*text, team, coin, 0);
    replaceAll(*text, "#p#", details.playerName);
    fillItem(*text, item);
    // A detail without a value leaves its placeholder standing in the body.
    if (details.cupName) replaceAll(*text, "#cup#", *details.cupName);
    if (details.orderName) replaceAll(*text, "#order#", *details.orderName);
    if (details.nationName) replaceAll(*text, "#nation#", *details.nationName);
    if (details.level) replaceAll(*text, "#level#", std::to_string(*details.level));
    return *text;
}

}  // namespace brv
