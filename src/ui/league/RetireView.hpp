#pragma once
// The summary "ui/league/RetireView" shown over the hub in place of a match once the player has
// retired: titles won, career goals and assists, and seasons as leading scorer, over every
// stored season. Closing zooms it away.

#include <string>

#include "engine/core/Component.hpp"

namespace brv {

class RetireView : public Component {
public:
    static constexpr const char* kTemplate = "ui/league/RetireView";

    // One summary at a time: asking again while it is open gives the open one.
    static RetireView* create();
    // The summary text of the loaded career.
    static std::string summary();

    void close();

protected:
    void awake() override;
    void start() override;

private:
    bool _closing = false;
};

}  // namespace brv
