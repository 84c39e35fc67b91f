#pragma once
// The contract card "ui/league/ContractDetailView": one offer's club, fees, awards and targets.
// In the career creation (FIRST_CONTRACT) it also takes the player's name: confirming stores it
// in InitLeagueSession and opens the slot screen to save the new career; closing returns to the
// first-contract chooser.
// TODO: only the creation mode is built; the card for a running contract, the inbox and the
// season-end offers (signing, negotiation, the status line and the pager) come with the
// contract screens.

#include <functional>
#include <string>

#include "data/career/PendingContractVO.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"

namespace brv {

class ContractDetailView : public Component {
public:
    enum ContractDetailViewType { FIRST_CONTRACT = 0, SIGLE_CONTRACT = 1, MULTIPLE_CONTRACTS = 2 };

    static constexpr const char* kTemplate = "ui/league/ContractDetailView";
    static constexpr const char* kNamePath = "Panel/Scaler/sign/InputField";
    static constexpr int kMaxNameLength = 24;  // characters a name field takes

    float hideDuration = 0.9f;  // s from the start of hiding to destruction
    PendingContractVO pvo;
    std::function<void()> onCloseHandler;

    static ContractDetailView* create(const PendingContractVO& offer,
                                      std::function<void()> onCloseHandler);
    // Set by the caller right after create, before the card starts.
    void setType(ContractDetailViewType t) { _type = t; }
    ContractDetailViewType type() const { return _type; }

    // The typed name without surrounding white space.
    std::string typedName() const;
    void refreshView();
    void onOk();
    void onClose();
    bool leaving() const { return _leaving; }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void hide();
    void setLine(std::string_view path, const std::string& text);

    ContractDetailViewType _type = SIGLE_CONTRACT;
    bool _leaving = false;
    bool _destroyed = false;
};

}  // namespace brv
