#pragma once
// Plays replays one after another: an invisible object kept across scene loads that reads each
// replay file in turn, hands it to the kick scene and moves on when playback has reached its
// last frame, cycling through the list until the player closes the replay. A single replay just
// keeps looping by itself. Any scene load other than the kick scene ends it; so does a file
// that cannot be read (the career scene loads then).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "replay/ReplayData.hpp"
#include "replay/file/ReplaySimpleData.hpp"
#include "ui/widgets/InstanceSlot.hpp"

namespace brv {

class ReplayAllControler : public Component {
public:
    static ReplayAllControler* instance() { return instance_.get(); }

    std::shared_ptr<ReplayData> cloudReplayData;  // a gallery replay, or none for files
    std::string cloudReplayName;                  // its gallery name
    std::vector<ReplaySimpleData> replayList;     // the files to play, in order

    // A player on an object of its own, kept across loads; it starts on the next frame.
    static ReplayAllControler* create(std::vector<ReplaySimpleData> list);
    static ReplayAllControler* createForCloud(std::shared_ptr<ReplayData> replay, std::string name);

    int currentIndex() const { return _currentIndex; }

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    static inline InstanceSlot<ReplayAllControler> instance_;
    void playNext();
    void play(std::shared_ptr<ReplayData> replay, std::optional<std::string> raw);
    void onReplayDone();
    void onSceneLoaded(const std::string& scene);

    int _currentIndex = 0;
    bool _watching = false;
    int64_t _watchFrom = 0;  // the frame count from which the end is looked for
};

}  // namespace brv
