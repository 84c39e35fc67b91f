#pragma once
// A row of a social score list: the person's picture fetched from the web, name, date, score
// and place, and for the first three places a medal that fades in, one a little after the
// other. A failed download, or an answer too small to be a picture, keeps the template's own.

#include <memory>

#include "engine/routine/Routine.hpp"
#include "engine/tween/Tweens.hpp"
#include "ui/social/FBScoreVO.hpp"
#include "ui/widgets/list/ARender.hpp"

namespace brv {

class WebRequest;

class FBScoreRender : public ARender {
public:
    static constexpr const char* kTemplate = "ui/social/FBScoreRender";
    static constexpr int kMedals = 3;
    static constexpr float kMedalDelay = 0.85f;  // s before the first place's medal
    static constexpr float kMedalStep = 0.12f;   // s per place
    static constexpr float kMedalFade = 0.25f;   // s
    // Smaller answers are placeholders, not pictures.
    static constexpr int kMinWidth = 11;
    static constexpr int kMinHeight = 10;
    // The property of the picture element that takes a downloaded picture's data address.
    static constexpr const char* kRemoteSource = "remoteSource";

    // The row's data when it is a score entry, else null.
    const FBScoreVO* scoreData() const { return dataAs<FBScoreVO>(); }

    void refreshView() override;
    void showMedal(int order);
    // Whether a downloaded answer is a picture the row shows.
    static bool usable(const std::string& bytes);

protected:
    void awake() override;
    void onDestroy() override;

private:
    void hideMedals();
    Routine loadIcon(std::string url, bool account);
    void setText(const char* path, const std::string& text);

    std::shared_ptr<WebRequest> _request;
    int _iconRoutine = 0;
    Tween _medalCall;
};

}  // namespace brv
