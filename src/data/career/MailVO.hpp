/*
 * Holds one mail as plain values, with its kind kept as text in type. The constants supply such
 * texts, while contract mails are recognised by the start of the text alone. Nothing here checks
 * that type is one of the constants or that the award fields suit it.
 */
#pragma once
// One inbox mail: its type, the team it speaks of, whether it was read, and its awards.

#include <cereal/types/string.hpp>
#include <string>

namespace brv {

struct MailVO {
    // The mail types; each text is its own name. Class-wide, never saved in a mail.
    static constexpr const char* CLUB_NEW_JOIN = "CLUB_NEW_JOIN";
    // Compare these with a mail's type, a std::string, which compares the characters; == between
    // two of the constants would compare pointers.
    static constexpr const char* CLUB_HALF_CHAMPION = "CLUB_HALF_CHAMPION";
    static constexpr const char* CLUB_OWN_SCORER = "CLUB_OWN_SCORER";
    static constexpr const char* CLUB_HAT_TRICK = "CLUB_HAT_TRICK";
    static constexpr const char* CLUB_WIN_3 = "CLUB_WIN_3";
    static constexpr const char* CLUB_WIN_5 = "CLUB_WIN_5";
    static constexpr const char* CLUB_WIN_10 = "CLUB_WIN_10";
    static constexpr const char* CLUB_LOSE_3 = "CLUB_LOSE_3";
    static constexpr const char* CLUB_LOSE_5 = "CLUB_LOSE_5";
    // The spelling is part of the value: a saved mail carries the text itself, so a corrected
    // constant would no longer match mails saved before.
    static constexpr const char* CLUB_POOR_PERFORMENCE = "CLUB_POOR_PERFORMENCE";
    static constexpr const char* CLUB_GOOD_PERFORMENCE = "CLUB_GOOD_PERFORMENCE";
    static constexpr const char* CLUB_GREAT_PERFORMENCE = "CLUB_GREAT_PERFORMENCE";
    static constexpr const char* CLUB_AMAZING_PERFORMENCE = "CLUB_AMAZING_PERFORMENCE";
    static constexpr const char* CLUB_PERFECT_PERFORMENCE = "CLUB_PERFECT_PERFORMENCE";
    static constexpr const char* SET_EXPECT_TEAM = "SET_EXPECT_TEAM";
    static constexpr const char* FREE_SHOES = "FREE_SHOES";
    static constexpr const char* FREE_ENERGY = "FREE_ENERGY";
    static constexpr const char* FREE_GEMS = "FREE_GEMS";
    static constexpr const char* ITEM_EXPIRE = "ITEM_EXPIRE";
    static constexpr const char* REVIEW = "REVIEW";
    static constexpr const char* CLUB_STAR_MAN_5 = "CLUB_STAR_MAN_5";
    static constexpr const char* CLUB_STAR_MAN_10 = "CLUB_STAR_MAN_10";
    static constexpr const char* CLUB_STAR_MAN_20 = "CLUB_STAR_MAN_20";
    static constexpr const char* BEST_PLAYER = "BEST_PLAYER";
    static constexpr const char* CUP_CHAMPION_LEAGUE = "CUP_CHAMPION_LEAGUE";
    static constexpr const char* CUP_CHAMPION_NATION = "CUP_CHAMPION_NATION";
    static constexpr const char* CUP_END_NATION = "CUP_END_NATION";
    static constexpr const char* CUP_END_LEAGUE = "CUP_END_LEAGUE";
    static constexpr const char* JOIN_NATIONAL_TEAM = "JOIN_NATIONAL_TEAM";
    static constexpr const char* JOIN_WC_CONDITION = "JOIN_WC_CONDITION";

    // Saved as text, so reordering the constants above does not affect stored mails.
    std::string type;
    int team = 0;
    bool readed = false;
    int awardCoins = 0;
    int awardGems = 0;
    bool awardGot = false;
    int startRound = 0;
    int itemID = 0;
    int freeRound = 10;
    int gtNum = 0;
    int id = 0;

    // Contract mails share one prefix.
    bool isForContrast() const { return type.rfind("CONTRACT_", 0) == 0; }

    // Compares every field, id and the read and award flags included, so a mail differs from its
    // earlier copy once it is read.
    bool operator==(const MailVO&) const = default;

    template <class Archive>
    void serialize(Archive& ar) {
        // Loading uses this same list, so an archive that stores values by position needs the
        // order kept.
        ar(type, team, readed, awardCoins, awardGems, awardGot, startRound, itemID, freeRound,
           gtNum, id);
    }
};

}  // namespace brv
