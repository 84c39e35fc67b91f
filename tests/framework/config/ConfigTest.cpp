/*
 * Saves, loads and downloads a small configuration and checks which file each operation touches.
 * Sound combines a text policy, which turns the object into one line and back, with a resolver
 * that maps a storage to a folder. Once a configuration has a path, through its first save or
 * through loading, later saves go there whatever storage and name they are given. The download
 * test uses a client that answers from a worker thread, so Load has to wait while the engine
 * handles posted calls.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <istream>
#include <ostream>
#include <thread>

#include "base/file/AtomicFile.hpp"
#include "engine/core/Engine.hpp"
#include "framework/config/Config.hpp"
#include "support/CannedWeb.hpp"
#include "support/ExpectLog.hpp"

namespace brv::fwtest {

namespace fs = std::filesystem;

enum class Storage { Local, Shared };

// Shared by the tests in this fixture, which wipe it before and after each run, so two runs at the
// same time would disturb each other.
fs::path testRoot() { return fs::temp_directory_path() / "brv-config-test"; }

struct Folders : IPathResolver<Storage> {
    fs::path GetPath(const Storage& s) const override {
        // "local/deep" is two levels below the root, so the first local save has to create nested
        // folders.
        return testRoot() / (s == Storage::Local ? "local/deep" : "shared");
    }
    // Used when no storage is given, as for a downloaded configuration.
    Storage Default() const override { return Storage::Shared; }
};

// Writes "volume=N"; refuses anything else.
struct LinePolicy : SerializationPolicy {
    // Given without the dot: "sound" becomes "sound.cfg".
    std::string FileExtention() const override { return "cfg"; }
    template <class T>
    void Store(const T& item, std::ostream& out) {
        // Gives the tests a save that fails inside the policy, before anything is written to the
        // stream.
        if (item.volume < 0) throw std::runtime_error("negative volume");
        out << "volume=" << item.volume;
    }
    template <class T>
    std::unique_ptr<T> Restore(std::istream& in) {
        std::string line;
        std::getline(in, line);
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test.
        if (line.rfind("volume=", 0) != 0) throw std::runtime_error("not a setting: " + line);
        auto item = std::make_unique<T>();
        // "volume=" has seven characters, so "volume=3" leaves "3". std::stoi throws if no number
        // follows.
        item->volume = std::stoi(line.substr(7));
        return item;
    }
};

// Passes itself as the first template argument so that the base can create and return Sound
// objects.
struct Sound : Config<Sound, LinePolicy, Folders, Storage> {
    Sound() : Config("sound") {}
    // Counts its calls and notes the path at that moment, which proves that the path is set before
    // the hook runs.
    void OnRestored() override {
        ++restores;
        pathWhenRestored = path();
    }
    int volume = 5;
    int restores = 0;
    fs::path pathWhenRestored;
};

struct ConfigTest : ::testing::Test {
    // Cleaning here as well as in TearDown removes leftovers from a run that was interrupted.
    void SetUp() override { fs::remove_all(testRoot()); }
    void TearDown() override { fs::remove_all(testRoot()); }
    static fs::path file(Storage s, const std::string& name) {
        return Folders().GetPath(s) / (name + ".cfg");
    }
};

TEST_F(ConfigTest, ANewConfigurationIsSavedUnderItsNameAndThenAlwaysThere) {
    Sound sound;
    EXPECT_FALSE(Sound::IsExists(Storage::Local, "sound"));
    sound.volume = 8;
    sound.Save(Storage::Local);
    EXPECT_TRUE(Sound::IsExists(Storage::Local, "sound")) << "the folders were made";
    EXPECT_EQ(readFile(file(Storage::Local, "sound")), "volume=8");
    sound.volume = 9;
    // The first save fixed the path, so this one writes local/deep/sound.cfg again and "other" is
    // never created.
    sound.Save(Storage::Shared, "other");
    EXPECT_EQ(readFile(file(Storage::Local, "sound")), "volume=9");
    EXPECT_FALSE(fs::exists(file(Storage::Shared, "other")));
    EXPECT_EQ(sound.restores, 0) << "saving restores nothing";

    // A negative volume makes LinePolicy::Store throw, and the file must then still hold the last
    // good value, 9.
    sound.volume = -1;
    EXPECT_ANY_THROW(sound.Save(Storage::Local));
    EXPECT_EQ(readFile(file(Storage::Local, "sound")), "volume=9")
        << "a failed save keeps the file";
}

TEST_F(ConfigTest, ALoadedConfigurationSavesBackToItsOwnFile) {
    writeFileAtomic(file(Storage::Shared, "mine"), "volume=3");
    auto sound = Sound::Load(Storage::Shared, "mine");
    EXPECT_EQ(sound->volume, 3);
    EXPECT_EQ(sound->restores, 1);
    EXPECT_EQ(sound->pathWhenRestored, file(Storage::Shared, "mine"));
    sound->volume = 4;
    sound->Save(Storage::Local, "elsewhere");
    EXPECT_EQ(readFile(file(Storage::Shared, "mine")), "volume=4");
    EXPECT_FALSE(fs::exists(file(Storage::Local, "elsewhere")));

    // The text comes from the stream, so no file needs to exist. Storage and name still decide the
    // path used by later saves.
    auto fromStream =
        Sound::Load(Storage::Local, "streamed", std::make_unique<std::istringstream>("volume=6"));
    EXPECT_EQ(fromStream->path(), file(Storage::Local, "streamed"));
    EXPECT_EQ(fromStream->restores, 1);
}

TEST_F(ConfigTest, UnreadableSourcesRaiseErrors) {
    EXPECT_THROW(Sound::Load(Storage::Local, "missing"), FrameworkError);
    writeFileAtomic(file(Storage::Local, "broken"), "garbage");
    // The policy's own exception comes through here, while a missing file is reported as a
    // FrameworkError.
    EXPECT_THROW(Sound::Load(Storage::Local, "broken"), std::runtime_error);
}

// Answers from another thread, as a real client does, through the engine's posted calls.
class ThreadedWeb final : public WebClient {
public:
    explicit ThreadedWeb(Engine& engine) : engine_(engine) {}
    ~ThreadedWeb() override {
        // Destroying a std::thread that is still joinable ends the program, and the worker also
        // uses engine_ through this object.
        if (worker_.joinable()) worker_.join();
    }
    // Filled in by the posted call, not by the worker itself. The answer is set before finished,
    // so whoever sees done() return true finds it complete.
    struct Pending final : WebRequest {
        bool finished = false;
        WebResponse answer;
        bool done() const override { return finished; }
        const WebResponse& response() const override { return answer; }
        void cancel() override { finished = true; }
    };
    // The callback is ignored, so a caller learns of the answer only through done() and
    // response().
    std::shared_ptr<WebRequest> send(const std::string&, const WebOptions&, Callback) override {
        auto request = std::make_shared<Pending>();
        // Assigning to a thread that is still joinable would end the program, so the previous
        // worker is joined first.
        if (worker_.joinable()) worker_.join();
        // The body is copied into the closure, so the test may change the member later without
        // racing the worker. The shared request stays alive until the posted call has run.
        worker_ = std::thread([this, request, body = body] {
            // The delay makes it likely that Load is already waiting when the answer arrives.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            engine_.post([request, body] {
                // An empty body stands for a missing page, which lets the test choose the outcome
                // through body alone.
                request->answer.status = body.empty() ? 404 : 200;
                request->answer.body = body;
                request->finished = true;
            });
        });
        return request;
    }
    std::string body;

private:
    Engine& engine_;
    std::thread worker_;
};

TEST_F(ConfigTest, ADownloadedConfigurationWaitsForTheWholeAnswerAndSavesToTheDefault) {
    Engine engine;
    auto web = std::make_unique<ThreadedWeb>(engine);
    web->body = "volume=2";
    // The engine takes ownership of the client, so a plain pointer is kept for changing its body
    // later.
    ThreadedWeb* client = web.get();
    engine.setWeb(std::move(web));
    auto sound = Sound::Load("remote", "https://config.test/sound.cfg");
    EXPECT_EQ(sound->volume, 2);
    // Asks for Local but lands in the shared folder: the download already took its path from
    // Default() and the name "remote".
    sound->Save(Storage::Local);
    EXPECT_EQ(readFile(file(Storage::Shared, "remote")), "volume=2");

    client->body.clear();
    EXPECT_THROW(Sound::Load("remote", "https://config.test/none.cfg"), FrameworkError);
}

}  // namespace brv::fwtest
