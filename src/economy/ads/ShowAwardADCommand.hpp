#pragma once
// The one way to play a rewarded video advert. The advert service is whatever the application
// installs; with none (a desktop build, tests) no video is ever ready and nothing plays, so a
// screen that offers a bonus for watching simply never offers it.

#include <functional>
#include <memory>

namespace brv {

class ShowAwardADCommand {
public:
    // The advert service behind the command.
    class Provider {
    public:
        virtual ~Provider() = default;
        // A video is loaded and can be shown now.
        virtual bool ready() const = 0;
        // Shows the video; calls onReward once if the viewer earned the reward, never if the
        // video was closed early or failed.
        virtual void play(std::function<void()> onReward) = 0;
    };

    // A rewarded video is ready to show.
    static bool haveRewardAds();
    // Plays the video when one is ready; once it grants its reward, callBack runs after
    // callBackDelay game seconds (at once for 0). No video, or no reward: nothing is called.
    static void excute(std::function<void()> callBack, float callBackDelay);

    // Null removes the service.
    static void install(std::unique_ptr<Provider> provider);
};

}  // namespace brv
