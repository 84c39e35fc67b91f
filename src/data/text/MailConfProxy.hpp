#pragma once
// The texts of the inbox mails: "conf/league/mails", one element per mail type holding, for
// each language code, the title, a vertical bar and the body. Placeholders: "#t#" the team,
// "#c#" the coins, "#i#" the item in titles and bodies; "#p#", "#cup#", "#order#", "#nation#"
// and "#level#" in bodies only, filled from MailDetails. The table is read on first use and
// dropped on a language switch.
//
// A text without its bar is logged and gives the whole text as title and as body; a type the
// table lacks is logged and gives "UD-" and the type; a language without a text falls back to
// English.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "data/text/MailStrVO.hpp"

namespace brv {

// The values of a mail body that come from the career when it is shown.
struct MailDetails {
    std::string playerName;                 // "#p#"
    std::optional<std::string> cupName;     // "#cup#", cup mails
    std::optional<std::string> orderName;   // "#order#", cup mails
    std::optional<std::string> nationName;  // "#nation#", national-team mails
    std::optional<int> level;               // "#level#", the national-team condition mail
};

class MailConfProxy {
public:
    static constexpr const char* kResource = "conf/league/mails";
    static constexpr const char* kEmptyText = "undefined";
    static constexpr const char* kFallbackLang = "en";

    static MailConfProxy& instance();
    // Follows language switches; use instance().
    MailConfProxy();

    // The title of a mail in the current language.
    std::string getMailTitleByType(std::string_view type, int team, int coin, int item);
    // The body of a mail in the current language.
    std::string getMailStrByType(std::string_view type, int team, int coin, int item,
                                 const MailDetails& details = {});
    // Drops the table; the next request reads it again.
    void reset() { dic_.reset(); }

    // The whole table (read when needed), by mail type.
    const std::map<std::string, MailStrVO, std::less<>>& table();

private:
    using Texts = std::map<std::string, std::string, std::less<>>;

    void setSource();
    std::optional<std::string> textOf(std::string_view type, bool title);
    // "#t#" and "#c#", then the item's "#i#".
    static void fillShared(std::string& text, int team, int coin, int item);
    static void fillItem(std::string& text, int item);

    std::optional<std::map<std::string, MailStrVO, std::less<>>> dic_;
};

}  // namespace brv
