#pragma once
// The language screen "ui/league/ChooseLangView": one row per language, the current one marked.
// Choosing a language switches every text to it and leaves for the start page.

#include <functional>

#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"

namespace brv {

class SimpleVList;

class ChooseLangView : public Component {
public:
    static constexpr const char* kTemplate = "ui/league/ChooseLangView";
    static constexpr float kLeaveDelay = 0.8f;  // s from the choice to the start page
    static constexpr int kFirstLang = 1;
    static constexpr int kLastLang = 5;

    // Opens the screen; openStartPage runs once it has left.
    static ChooseLangView* create(std::function<void()> openStartPage = {});

    void onChooseLang(int langID);
    void onClose();

protected:
    void awake() override;
    void start() override;

private:
    std::function<void()> _openStartPage;
    Handle<SimpleVList> _list;
    bool _closing = false;
};

}  // namespace brv
