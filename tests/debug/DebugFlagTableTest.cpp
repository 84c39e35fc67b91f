// What the two debug flags change, row by row, each row run with no flag, with the debug flag
// alone and with automatic play on: an automatic-play row changes only under automatic play
// (the debug flag alone leaves the contract card asking, for one), a debug row under either.
// The real screens run in the offscreen toolkit on a new career.
#include <QGuiApplication>

#include "career/contract/AddTeamInvitationCommand.hpp"
#include "career/league/WorldSimulator.hpp"
#include "career/player/ExpUtil.hpp"
#include "data/config/GameConfig.hpp"
#include "data/save/Cookie.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/save/SaveLeagueThread.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "data/text/LM.hpp"
#include "debug/aids/BuffInKickScene.hpp"
#include "debug/flags/ShowInDebugMode.hpp"
#include "platform/QtTestHost.hpp"
#include "support/ExpectLog.hpp"
#include "support/HubCareer.hpp"
#include "ui/OffscreenToolkit.hpp"
#include "ui/league/AssignSkillView.hpp"
#include "ui/league/ContractDetailView.hpp"
#include "ui/league/ContractResultView.hpp"
#include "ui/league/LeagueMainView.hpp"
#include "ui/replay/ReplayCloudSession.hpp"
#include "ui/replay/ReplayCloudView.hpp"
#include "ui/widgets/common/ShowWhenPolish.hpp"
#include "ui/widgets/overlay/Alert.hpp"

namespace brv::test {
namespace {

// The order is relied on: caseName uses the value as an index into its list of names.
enum class Flags { None, DebugOnly, AutoPlay };

struct Case {
    size_t row;  // in DebugFlagTable::kRows
    Flags flags;
};

// Bases are constructed in the order listed, so the offscreen toolkit is set up before the window
// test that needs it.
class DebugFlagTable : private OffscreenToolkit,
                       public QtWindowTest,
                       public ::testing::WithParamInterface<Case> {
public:
    // One row of the table: whether its behaviour shows now.
    using Check = bool (DebugFlagTable::*)();
    struct RowCheck {
        const char* name;
        bool autoPlay;  // switched by automatic play; the other rows by the debug flag
        // Runs the real behaviour and returns true when its flagged form appeared. It changes the
        // career or screens as it goes, so each test calls it once on a fresh fixture.
        Check flagged;
    };
    static const RowCheck kRows[];

    bool newSeasonLineLeftOut();
    bool saveWarningLeftOut();
    bool contractSignedWithoutAsking();
    bool contractResultStaysOffTheHub();
    bool skillScreenOnlyRemovesItself();
    bool challengePagesOpen();
    bool galleryForgetsItsPages();
    bool polishContentShown();
    bool debugObjectsShown();

protected:
    DebugFlagTable() : careerFile(engine) {
        LM::CURRENT_LANG(1);
        // Counts loads of the career scene without building it; the skill screen check reads the
        // count.
        engine.defineScene("LeagueScene", [this](Engine&) { ++careerSceneLoads; });
    }

    static LeagueStatusVO& career() { return HubCareer::career(); }
    static const TeamVO& club(int id) { return *TeamsConfigProxy::instance().getTeamVOByID(id); }
    // Adds the offer through the game's own command and takes the last entry, so it relies on the
    // command appending to pendingContracts.
    static std::shared_ptr<PendingContractVO> offerOf(int team) {
        AddTeamInvitationCommand().addContract(career(), club(team));
        return career().pendingContracts.back();
    }
    // The first club that is neither the player's own nor a national team, or 0 if the list has
    // none.
    static int otherClub() {
        for (const auto& c : TeamsConfigProxy::instance().getTeamList())
            if (c->id != career().myTeam && !c->isNationalTeam()) return c->id;
        return 0;
    }
    // Game time runs first, then two window frames let the screen catch up with what the timers
    // changed.
    void settle(float seconds) {
        engine.runFor(seconds);
        driver->frames(2);
    }

    HubCareer careerFile;
    int careerSceneLoads = 0;
};

bool DebugFlagTable::newSeasonLineLeftOut() {
    // An offer from the player's own club serves as the next contract, so the season's end has one
    // to go on with.
    career().nextContract = offerOf(career().myTeam);
    bool written = false;
    // The listener writes to a local variable by reference, so it must be removed before this
    // function returns.
    int id = log::addListener([&written](log::Level level, std::string_view text) {
        if (level == log::Level::Info && text.starts_with(">>> new season ")) written = true;
    });
    WorldSimulator::handleEndOfSeason();
    // Pending saves are finished while the listener and the career still exist.
    SaveLeagueThread::finishAll();
    log::removeListener(id);
    return !written;
}

bool DebugFlagTable::saveWarningLeftOut() {
    const std::string key = CookieForLeague::getNameBySlotIndex(0);
    LogCapture log;
    // The requests are separate copies with coins 111 and 222, so the stored one can be recognised
    // and the live career stays untouched.
    auto first = std::make_shared<LeagueStatusVO>(career());
    first->coin = 111;
    auto second = std::make_shared<LeagueStatusVO>(career());
    second->coin = 222;
    SaveLeagueThread::run(first, key);
    // The second request follows for the same key without waiting for the first, which is the
    // situation the warning is about.
    SaveLeagueThread::run(second, key);
    SaveLeagueThread::finishAll();
    // Either way the later request is the one stored.
    auto stored = CookieForLeague::getLeagueData(key);
    EXPECT_TRUE(stored && stored->coin == 222);
    return log.warnings.empty();
}

bool DebugFlagTable::contractSignedWithoutAsking() {
    ContractDetailView* card = ContractDetailView::create(*offerOf(otherClub()), {});
    EXPECT_NE(card, nullptr);
    settle(1.0f);
    card->onOk();
    driver->frames(2);
    // Both halves are needed: the contract is taken over, and no alert is waiting for an answer.
    return career().nextContract != nullptr && !Alert::instance();
}

bool DebugFlagTable::contractResultStaysOffTheHub() {
    auto contract = std::make_shared<ContractVO>();
    contract->teamOrder = 100;  // met by a new career
    ContractResultView* view = ContractResultView::create(contract);
    EXPECT_NE(view, nullptr);
    // onContinue is called only after kReadyAfter has passed, with some time to spare.
    settle(ContractResultView::kReadyAfter + 0.7f);
    view->onContinue();
    // Waits a little past the hub's delay, so that an absent hub means it was not opened, not that
    // it is still to come.
    settle(ContractResultView::kHubDelay + 0.1f);
    EXPECT_EQ(ContractResultView::instance(), nullptr);
    return LeagueMainView::instance() == nullptr;
}

bool DebugFlagTable::skillScreenOnlyRemovesItself() {
    career().exp = ExpUtil::getExp(2);  // one point to spend
    AssignSkillView* view = AssignSkillView::create();
    EXPECT_NE(view, nullptr);
    settle(1.0f);
    view->close();
    settle(AssignSkillView::kHideDuration + 0.2f);
    EXPECT_EQ(AssignSkillView::instance(), nullptr);
    // Without automatic play, leaving the screen loads the career scene, so a count of zero marks
    // the flagged form.
    return careerSceneLoads == 0;
}

bool DebugFlagTable::galleryForgetsItsPages() {
    // An entry is put in beforehand, so that an empty map at the end proves that it was cleared.
    ReplayCloudSession::dic[0] = {};
    ReplayCloudSession::dicForHot[0] = {};
    ReplayCloudView* gallery = ReplayCloudView::create();
    EXPECT_NE(gallery, nullptr);
    // The pages are forgotten when the gallery goes away, so it is destroyed before the map is
    // read.
    if (gallery) engine.destroy(&gallery->gameObject());
    driver->frames(2);
    return ReplayCloudSession::dic.empty();
}

bool DebugFlagTable::polishContentShown() {
    GameObject* offer = engine.createObject("polishOffer");
    // The content is meant for Polish and the device is English, so it shows only if the flag
    // overrides the language.
    offer->addComponent<ShowWhenPolish>()->needShowWHenPolish = true;  // an English device
    engine.step();
    return offer->activeSelf();
}

bool DebugFlagTable::debugObjectsShown() {
    GameObject* marker = engine.createObject("marker");
    marker->addComponent<ShowInDebugMode>();
    GameObject* button = engine.createObject("clearCache");
    button->addComponent<clearCacheBtn>();
    GameObject* buffs = engine.createObject("buffs");
    buffs->addComponent<BuffInKickScene>();
    engine.step();
    // The marker is the reference: the button must agree with it, and the buff list must exist
    // exactly when it shows, so one result speaks for all three.
    EXPECT_EQ(marker->activeSelf(), button->activeSelf());
    EXPECT_EQ(marker->activeSelf(), engine.find("buffs") != nullptr);
    return marker->activeSelf();
}

bool DebugFlagTable::challengePagesOpen() {
    // Page 2 has no stars, so an unlocked page 3 cannot have been earned by play.
    return Cookie::getPageStar(2) == 0 && Cookie::unlocked(3);
}

// Case::row indexes this table, and the names become part of the test names, so they must be
// unique and free of spaces. The definition has to come before everyRowUnderEveryFlag, where
// std::size needs its length.
const DebugFlagTable::RowCheck DebugFlagTable::kRows[] = {
    {"NewSeasonLine", true, &DebugFlagTable::newSeasonLineLeftOut},
    {"SaveWarning", true, &DebugFlagTable::saveWarningLeftOut},
    {"ContractCard", true, &DebugFlagTable::contractSignedWithoutAsking},
    {"ContractResultLeave", true, &DebugFlagTable::contractResultStaysOffTheHub},
    {"SkillScreenLeave", true, &DebugFlagTable::skillScreenOnlyRemovesItself},
    {"ChallengePages", false, &DebugFlagTable::challengePagesOpen},
    {"GalleryPages", false, &DebugFlagTable::galleryForgetsItsPages},
    {"PolishContent", false, &DebugFlagTable::polishContentShown},
    {"DebugObjects", false, &DebugFlagTable::debugObjectsShown},
};

TEST_P(DebugFlagTable, EachRowChangesOnlyUnderItsFlag) {
    ASSERT_TRUE(careerFile.started());
    const auto [row, flags] = GetParam();
    GameConfig::IS_DEBUG = flags != Flags::None;
    // Automatic play needs the debug flag as well, so AutoPlay sets both while DebugOnly sets just
    // the first.
    GameConfig::AUTO_PLAY(flags == Flags::AutoPlay);
    const RowCheck& check = kRows[row];
    // ContractCard under DebugOnly expects false, since that row waits for automatic play;
    // ChallengePages under DebugOnly expects true.
    const bool expected = check.autoPlay ? flags == Flags::AutoPlay : flags != Flags::None;
    EXPECT_EQ((this->*check.flagged)(), expected);
}

// Nine rows under three settings give 27 cases, and a new table row is picked up without a change
// here.
std::vector<Case> everyRowUnderEveryFlag() {
    std::vector<Case> out;
    for (size_t r = 0; r < std::size(DebugFlagTable::kRows); ++r)
        for (Flags f : {Flags::None, Flags::DebugOnly, Flags::AutoPlay}) out.push_back({r, f});
    return out;
}

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    // Must keep the order of Flags. Row 2 with the debug flag alone becomes
    // "ContractCard_DebugOnly".
    static const char* const flags[] = {"NoFlag", "DebugOnly", "AutoPlay"};
    return std::string(DebugFlagTable::kRows[info.param.row].name) + "_" +
           flags[static_cast<int>(info.param.flags)];
}

INSTANTIATE_TEST_SUITE_P(Flags, DebugFlagTable, ::testing::ValuesIn(everyRowUnderEveryFlag()),
                         caseName);

}  // namespace
}  // namespace brv::test
