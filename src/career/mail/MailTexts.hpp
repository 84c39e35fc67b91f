#pragma once
// The title and body of an inbox mail in the current language, with the placeholders that
// come from the career filled when the mail is shown: the player's name, the cup the side
// plays and its placing in it (its first cup in the career's order), the nation and the
// level needed for the national team.

#include <string>

#include "data/career/MailVO.hpp"
#include "data/text/MailConfProxy.hpp"

namespace brv {

class MailTexts {
public:
    static std::string title(const MailVO& mail);
    static std::string body(const MailVO& mail);
    // The career's values for that mail's body; empty without a loaded career.
    static MailDetails detailsFor(const MailVO& mail);

private:
    static void addCup(MailDetails& details, int side);
};

}  // namespace brv
