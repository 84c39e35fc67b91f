#pragma once
// The inbox "ui/league/MailView": this season's mails, newest first, each a row that opens to
// its text and offers its award; a note when there are none; and two shortcuts to the running
// and the signed next contract. Leaving goes back to the hub, or to the shop when a free
// item's alert asked to see it there. A mail read and not saved since is saved when the inbox
// goes. One inbox at a time.

#include <memory>
#include <vector>

#include "data/career/MailVO.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"
#include "ui/widgets/InstanceSlot.hpp"

namespace brv {

class SimpleVList;

class MailView : public Component {
public:
    static constexpr const char* kTemplate = "ui/league/MailView";
    static constexpr float kMinOpenTime = 0.8f;   // s before close is taken
    static constexpr float kHideDuration = 1.0f;  // s from leaving to the next screen
    static constexpr float kReturnFade = 0.4f;    // s, back from a contract card
    static constexpr size_t kRowsPerFrame = 4;    // rows the list builds a frame

    static MailView* instance() { return instance_.get(); }
    // Opens the inbox; null while one is open.
    static MailView* create();
    // The career's mails in the order the inbox lists them: by id, newest first, an unread
    // mail before a read one of the same id.
    static std::vector<std::shared_ptr<MailVO>> sorted(
        const std::vector<std::shared_ptr<MailVO>>& mails);

    // After closing, open the shop on its shoes tab, or on its boosts tab with agentFirst.
    bool goItemView = false;
    bool goExpView = false;
    bool agentFirst = true;

    // The list is rebuilt on the next frame.
    void forceRefresh() { _needUpdate = true; }
    void close();
    void onMyContract();
    void onNextContract();
    bool hiding() const { return _hiding; }

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void rebuild();
    static void openNext(bool toShoes, bool toBoosts, bool agentFirst);

    static inline InstanceSlot<MailView> instance_;
    Handle<SimpleVList> _list;
    bool _duplicate = false;
    bool _needUpdate = true;
    bool _hiding = false;
    double _startTime = 0.0;
};

}  // namespace brv
