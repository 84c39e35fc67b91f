#pragma once
// The title and body of one mail type in every language of the mail table.

#include <map>
#include <string>

namespace brv {

struct MailStrVO {
    std::string type;
    std::map<std::string, std::string, std::less<>> strDic;    // body by language code
    std::map<std::string, std::string, std::less<>> titleDic;  // title by language code
};

}  // namespace brv
