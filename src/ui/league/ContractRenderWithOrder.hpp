#pragma once
// One season-end offer of the offers list: the club's crest, name and stars, its league and
// table place with promotion or relegation marks, the nation's flag, the salary and fee, and
// the state of the talks (closed, accepted, or a raised offer). Its data is a shared
// PendingContractVO of the career; a tap sends the offer as "onChooseContract" upwards.

#include <glm/vec4.hpp>
#include <memory>
#include <string>

#include "data/career/PendingContractVO.hpp"
#include "ui/league/ContractRender.hpp"

namespace brv {

class ContractRenderWithOrder : public ContractRender {
public:
    static constexpr const char* kTemplate = "ui/league/ContractRenderWithOrder";

    glm::vec4 acceptedColor{0.18f, 0.835f, 0.451f, 1.0f};
    glm::vec4 newContractColor{1.0f, 0.773f, 0.192f, 1.0f};
    glm::vec4 closedColor{1.0f, 0.353f, 0.373f, 1.0f};

    // The status text's key for the offer's own state ("" for none).
    static std::string statusKey(const PendingContractVO& offer);

    void refreshView() override;

protected:
    // The career's list wants its own shared offer, not a copy.
    void sendChoice() override;

private:
    void drawStatus(const PendingContractVO& o);
};

}  // namespace brv
