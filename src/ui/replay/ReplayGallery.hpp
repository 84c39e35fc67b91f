#pragma once
// The online replay gallery as the replay controls reach it: liking a gallery replay and
// opening the upload form for a replay file. Each call answers whether the gallery took it;
// a game without a gallery answers NotAvailable and the controls tell the player so.

#include <functional>
#include <memory>
#include <string>

namespace brv {

class ReplayGallery {
public:
    enum class Answer { Done, NotAvailable };

    virtual ~ReplayGallery() = default;
    // Counts one like for the gallery replay of that name.
    virtual Answer like(const std::string& galleryName) = 0;
    // Opens the upload form for the replay file; onClose runs when the form goes.
    virtual Answer openUpload(const std::string& replayFile, std::function<void()> onClose) = 0;

    // The installed gallery; the stand-in until one is installed.
    static ReplayGallery& current();
    static void install(std::unique_ptr<ReplayGallery> gallery);
};

// No gallery at all (a game that installs none): it takes nothing and says so.
class NoReplayGallery : public ReplayGallery {
public:
    Answer like(const std::string&) override { return Answer::NotAvailable; }
    Answer openUpload(const std::string&, std::function<void()>) override {
        return Answer::NotAvailable;
    }
};

// The online gallery through AWSManager and the upload form; not available while the service
// has no store behind it.
class CloudReplayGallery : public ReplayGallery {
public:
    Answer like(const std::string& galleryName) override;
    Answer openUpload(const std::string& replayFile, std::function<void()> onClose) override;
};

}  // namespace brv
