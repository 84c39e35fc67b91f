#pragma once
// The contract card "ui/league/ContractDetailView": one offer's club (crest, name, stars,
// league and flag), its money (signing fee, salary, goal and assist bonuses, final award), the
// club's targets for the season, the state of the talks and the buttons to negotiate, sign and
// close. The caller sets its type right after create:
// - FIRST_CONTRACT, at career creation: it takes the player's name; confirming stores it and
//   opens the slot screen, closing returns to the first-contract choice.
// - SIGLE_CONTRACT, one contract shown alone (the running one, a mail's offer).
// - MULTIPLE_CONTRACTS, a season-end offer: a pager (ContractMoreView) steps through all
//   offers and closes the card.
// In a running career the card shows the career's own record of the offer, so terms changed by
// negotiation show at the next redraw.

#include <functional>
#include <glm/vec4.hpp>
#include <memory>
#include <string>

#include "data/career/LeagueStatusVO.hpp"
#include "data/career/PendingContractVO.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"

namespace brv {

class ContractMoreView;

class ContractDetailView : public Component {
public:
    enum ContractDetailViewType { FIRST_CONTRACT = 0, SIGLE_CONTRACT = 1, MULTIPLE_CONTRACTS = 2 };

    static constexpr const char* kTemplate = "ui/league/ContractDetailView";
    static constexpr const char* kNamePath = "Panel/Scaler/sign/InputField";
    static constexpr int kMaxNameLength = 24;   // characters a name field takes
    static constexpr float kPagerSpace = 150;   // points kept free under the card for the pager
    static constexpr float kTopBarSpace = 100;  // and above it for the top bar, where shown
    static constexpr double kCardLayer = -1;    // stacking of season-end cards below the pager

    // Background of the status line.
    glm::vec4 closedColor{1.0f, 0.353f, 0.373f, 0.85f};
    glm::vec4 acceptedColor{0.18f, 0.835f, 0.451f, 0.85f};
    glm::vec4 normalColor{0.122f, 0.251f, 0.408f, 1.0f};
    float hideDuration = 0.9f;  // s from the start of hiding to destruction
    PendingContractVO pvo;
    std::function<void()> onCloseHandler;
    Handle<ContractMoreView> moreView;

    static ContractDetailView* create(const PendingContractVO& offer,
                                      std::function<void()> onCloseHandler);
    // Set by the caller right after create, before the card starts: it picks the panel's
    // effect (a zoom for a contract shown alone, a slide otherwise).
    void setType(ContractDetailViewType t);
    ContractDetailViewType type() const { return _type; }
    bool createMoreView() const { return _type == MULTIPLE_CONTRACTS; }

    // The key of the status line for an offer of the career ("" for none): after signing,
    // "contract_deal" on the signed club's card and "contract_closed" on every other; before,
    // "contract_closed" or "contract_accepted" by the offer's own state.
    static std::string statusKey(const PendingContractVO& offer, const LeagueStatusVO& career);
    // The career's record of the club's offer, or null.
    static std::shared_ptr<PendingContractVO> careerOffer(int team);

    // The typed name without surrounding white space.
    std::string typedName() const;
    void refreshView();
    void confirmNegotiate();
    void onOk();
    void onClose();
    void hide();
    bool leaving() const { return _leaving; }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void drawHeader();
    void drawTerms(const ContractVO& c);
    void drawButtons(const LeagueStatusVO* career);
    void updateFeeTxt(int exTranserFee, int exSalary);
    void refreshNegotiateView(const LeagueStatusVO* career);
    void setStatus(const std::string& msg);
    void setLine(std::string_view path, const std::string& text);
    void setShown(std::string_view path, bool on);
    void sign();
    void confirmName();

    ContractDetailViewType _type = SIGLE_CONTRACT;
    bool _leaving = false;
    bool _destroyed = false;
};

}  // namespace brv
