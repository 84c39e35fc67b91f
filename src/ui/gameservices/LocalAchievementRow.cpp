/*
 * Maps an achievement key to the path of its picture through a fixed table, with a general trophy
 * for keys the table does not hold.
 */
#include "ui/gameservices/LocalAchievementRow.hpp"

#include <map>

#include "economy/gameservices/AchievementIDS.hpp"

namespace brv {

// The table is built on the first call and kept for later ones. Its entries are keyed by the
// suffix that AchievementIDS gives, not by the full key, so a new entry must use that short form.
// Several achievements may share a picture, as "firstgoal" and "1000goals" do.
std::string LocalAchievementRow::picture(const std::string& key) {
    // Cup wins show that cup's trophy; the rest a picture of what they ask for.
    static const std::map<std::string, std::string, std::less<>> pictures = {
        {"firstcontact", "icons/contract"},
        {"firstgoal", "icons/goal"},
        {"firstassist", "icons/assist"},
        {"hattrick", "icons/ball"},
        {"freekickmaster", "icons/target"},
        {"keyman", "icons/clock_ready"},
        {"unstopable", "icons/dribble"},
        {"passmaster", "icons/pass"},
        {"owngoal", "icons/shield"},
        {"starman", "icons/star"},
        {"nicekit", "icons/boot"},
        {"topclub", "icons/promote"},
        {"loyalty", "icons/like"},
        {"localhero", "icons/home"},
        {"goldenball", "trophies/medal1"},
        {"championcup", "trophies/cup5"},
        {"unioncup", "trophies/cup6"},
        {"libertadores", "trophies/cup7"},
        {"worldchampion", "trophies/cup2"},
        {"eurochampion", "trophies/cup1"},
        {"copaamerica", "trophies/cup3"},
        {"asiachampion", "trophies/cup4"},
        {"1000goals", "icons/goal"},
        {"500assists", "icons/assist"},
        {"20seasons", "icons/calendar"},
        {"champions10times", "trophies/league"},
        {"topscorer10times", "trophies/medal2"},
        {"retirement", "icons/whistle"},
    };
    // The transparent comparator std::less<> allows a lookup with a string-like type without
    // building a std::string. A suffix of "hattrick" finds "icons/ball"; an unlisted one gets
    // "icons/trophy", so the result is never empty.
    auto it = pictures.find(AchievementIDS::suffix(key));
    return it == pictures.end() ? "icons/trophy" : it->second;
}

}  // namespace brv
