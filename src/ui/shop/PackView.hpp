#pragma once
// The pack offer "ui/league/PackView": the eight goods of the store's pack, one row each (gems,
// coins, the coach boost, three pairs of shoes, no adverts, fast energy refill). The pack is
// sold only in the store, so the screen shows what it holds and has no buy button. Opening it
// once takes the shop's badge away for good; the top bar slides back when it goes.

#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"
#include "ui/widgets/InstanceSlot.hpp"

namespace brv {

class PackView : public Component {
public:
    static constexpr const char* kTemplate = "ui/league/PackView";
    static constexpr int kRows = 8;

    static PackView* instance() { return instance_.get(); }
    // Opens the offer; null while one is open.
    static PackView* create();
    // The first text of each content row, in order.
    static std::vector<std::string> contentTexts();

    void close();

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    static inline InstanceSlot<PackView> instance_;
    bool _duplicate = false;
    bool _closing = false;
};

}  // namespace brv
