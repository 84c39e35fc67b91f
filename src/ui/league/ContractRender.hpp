#pragma once
// One contract offer of a list: the club's crest, name and stars, its league with the nation's
// flag, and the salary and signing fee. Its data is a PendingContractVO (or a shared one of the
// career); a tap sends the offer as "onChooseContract" to the screens above it.

#include "data/career/PendingContractVO.hpp"
#include "ui/widgets/list/ARender.hpp"

namespace brv {

class ContractRender : public ARender {
public:
    static constexpr const char* kTemplate = "ui/league/ContractRender";

    const PendingContractVO* offer() const;
    void refreshView() override;
    void onClickRender() override;

protected:
    void awake() override;
    // Sends the tapped offer upwards: here a copy of it.
    virtual void sendChoice();
};

}  // namespace brv
