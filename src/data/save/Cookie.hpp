#pragma once
// Small facts of this installation kept in the settings store: the language, stars per
// challenge page, hints already shown and owned flags. Flag setters always store "true" (no
// operation clears a flag); text flags read true when their text is not empty, presence flags
// when their key exists at all.

#include <string>

namespace brv {

class Cookie {
public:
    static int getPageStar(int page);
    // Stored only when more than the page's current stars.
    static void setPageStar(int page, int star);
    // Page 1 is always open; a later page once the one before has a star (or in debug builds).
    static bool unlocked(int page);

    static bool gameFirstStart() { return textFlag("gameFirstStart"); }
    static void setGameFirstStart(bool) { setFlag("gameFirstStart"); }
    static bool isReviewd() { return textFlag("PREVIEW"); }
    static void setIsReviewd(bool) { setFlag("PREVIEW"); }
    static bool choosedCloth() { return textFlag("choosedCloth"); }
    static void setChoosedCloth(bool) { setFlag("choosedCloth"); }
    static bool submitScoreHint() { return textFlag("submitScoreHint"); }
    static void setSubmitScoreHint(bool) { setFlag("submitScoreHint"); }
    static bool cupHint() { return textFlag("cupHint"); }
    static void setCupHint(bool) { setFlag("cupHint"); }

    static int langID();
    static void setLangID(int id);

    static bool isGPConnectedBefore() { return presenceFlag("isGPConnectedBefore"); }
    static void setIsGPConnectedBefore(bool) { setFlag("isGPConnectedBefore"); }
    static bool noAds() { return presenceFlag("noAds"); }
    static void setNoAds(bool) { setFlag("noAds"); }
    static bool teamInfoHint() { return presenceFlag("teamInfoHint"); }
    static void setTeamInfoHint(bool) { setFlag("teamInfoHint"); }
    static bool seeWCPack() { return presenceFlag("seeWCPack"); }
    static void setSeeWCPack(bool) { setFlag("seeWCPack"); }

private:
    static bool textFlag(const std::string& key);
    static bool presenceFlag(const std::string& key);
    static void setFlag(const std::string& key);
};

}  // namespace brv
