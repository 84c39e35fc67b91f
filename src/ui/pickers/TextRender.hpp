#pragma once
// A club or a league by its name in a picker's list, a club with its crest and a national team
// with its flag. A tap
// reports the club's id, or the league's index, to the picker above and marks the row.

#include "ui/widgets/list/ARender.hpp"

namespace brv {

class TextRender : public ARender {
public:
    static constexpr const char* kTemplate = "ui/league/TextRender";

    // The value a tap reports: the club id as decimal text or the league index; empty for
    // other data.
    std::string value() const;

    void refreshView() override;
    void onClickRender() override;

protected:
    void start() override;
};

}  // namespace brv
