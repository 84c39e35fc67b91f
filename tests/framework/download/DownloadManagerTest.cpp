/*
 * Runs the download manager against a canned web client and a temporary data folder. Each file
 * kind is registered with the command that fetches it, and a request then goes through the queue
 * while engine frames advance. A stored copy is used in place of a fetch, and a successful fetch
 * is written to the cache folder. The outcome is announced twice, through the file's own Updated
 * event and through the manager's Complete or Fault event. The tests read both, along with the
 * list of addresses the client was asked for.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/file/AtomicFile.hpp"
#include "engine/core/Engine.hpp"
#include "engine/services/PlatformServices.hpp"
#include "framework/download/DownloadManager.hpp"
#include "framework/download/DynamicImage.hpp"
#include "support/CannedWeb.hpp"
#include "support/ExpectLog.hpp"

namespace brv::fwtest {

namespace fs = std::filesystem;

// A picture server: the file's name is its address below the server's root.
class FromServer : public DownloadManagerCommand {
protected:
    void Download() override { Fetch("https://pictures.test/" + _file->FileName); }
};

// The simplest file kind: it keeps the body as it is, so a test can tell which source the text
// came from.
class PlainText : public DynamicFile {
public:
    void Load(const WebResponse& data) override { text = data.body; }
    std::string text;
};

// Builds just enough of a picture for its type and size to be recognised; there is no image data
// behind the header.
std::string png() {
    std::string b("\x89PNG\r\n\x1a\n", 8);
    // The length is given explicitly because the text contains zero bytes, at which a plain string
    // constructor would stop.
    b += std::string("\0\0\0\x0dIHDR", 8);
    b += std::string("\0\0\0\x10\0\0\0\x08", 8);  // 16 x 8
    return b + std::string(17, '\0');
}
const std::string kGif = std::string("GIF89a\x04\0\x02\0", 10) + std::string(8, '\0');

struct DownloadManagerTest : ::testing::Test {
    Engine engine;
    test::CannedWeb* web = nullptr;
    fs::path dataDir;
    DownloadManager* manager = nullptr;
    std::vector<std::string> notices;

    void SetUp() override {
        // The test name is part of the folder, so tests running side by side do not see each
        // other's cache.
        dataDir =
            fs::temp_directory_path() /
            ("brv-downloads-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dataDir);
        // Platform and web client are put in place before the manager is first asked for, so it
        // finds both ready.
        engine.setPlatform(std::make_unique<FixedPlatformServices>(dataDir));
        auto canned = std::make_unique<test::CannedWeb>();
        // The engine will own the client. This pointer stays valid for as long as the engine keeps
        // it.
        web = canned.get();
        engine.setWeb(std::move(canned));
        manager = DownloadManager::Instance();
        manager->RegisterType<DynamicImage, FromServer>();
        manager->RegisterType<PlainText, FromServer>();
        DownloadManager::Complete().connect(
            [this](DynamicFile& f) { notices.push_back("ok " + f.FileName); });
        DownloadManager::Fault().connect(
            [this](DynamicFile& f) { notices.push_back("fault " + f.FileName); });
    }
    void TearDown() override { fs::remove_all(dataDir); }
    void answer(int status, std::string body) {
        // Starts from a fresh response, so nothing from an earlier answer remains.
        web->answer = WebResponse{};
        web->answer.status = status;
        web->answer.body = std::move(body);
    }
    template <class File>
    std::shared_ptr<File> request(std::string name, int* updates = nullptr) {
        // Returns what the manager hands back, which for a known name is the earlier object and
        // not the new one. The result is null if that object is of another kind.
        auto file = std::make_shared<File>();
        file->FileName = std::move(name);
        // Connected before Download because a refusal is already reported inside that call.
        if (updates) file->Updated.connect([updates](DynamicFile&) { ++*updates; });
        auto got = manager->Download(file);
        return std::dynamic_pointer_cast<File>(got);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.step();
    }
};

TEST_F(DownloadManagerTest, AFetchedFileIsStoredAndAskedForOnlyOnce) {
    answer(200, png());
    int updates = 0;
    auto image = request<DynamicImage>("crest.png", &updates);
    EXPECT_EQ(manager->queue().size(), 1u);
    frames(3);
    EXPECT_TRUE(image->IsLoaded());
    EXPECT_TRUE(image->IsSupported);
    ASSERT_TRUE(image->Texture);
    EXPECT_EQ(image->Texture->size.width, 16);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(notices, (std::vector<std::string>{"ok crest.png"}));
    EXPECT_TRUE(manager->queue().empty());
    EXPECT_EQ(image->Path, dataDir / "DownloadCache" / "crest.png");
    // The cache holds the exact bytes that were received, not a converted picture.
    EXPECT_EQ(readFile(image->Path), png());

    auto again = request<DynamicImage>("crest.png");
    EXPECT_EQ(again, image) << "the first file object comes back";
    // Gives a mistaken second fetch time to reach the client before the list of addresses is
    // checked.
    frames(3);
    EXPECT_EQ(web->asked, (std::vector<std::string>{"https://pictures.test/crest.png"}));
}

TEST_F(DownloadManagerTest, AStoredCopyIsReadAndNeitherFetchedNorRewritten) {
    fs::create_directories(dataDir / "DownloadCache");
    writeFileAtomic(dataDir / "DownloadCache" / "motd.txt", "kept");
    // Comparing the time stamp later catches a rewrite that would leave the same content in place.
    auto stamp = fs::last_write_time(dataDir / "DownloadCache" / "motd.txt");
    auto text = request<PlainText>("motd.txt");
    frames(2);
    EXPECT_TRUE(text->IsLoaded());
    EXPECT_EQ(text->text, "kept");
    EXPECT_TRUE(web->asked.empty());
    EXPECT_EQ(fs::last_write_time(text->Path), stamp);
}

TEST_F(DownloadManagerTest, AGifLoadsButIsNotSupported) {
    answer(200, kGif);
    auto gif = request<DynamicImage>("anim.gif");
    frames(2);
    EXPECT_TRUE(gif->IsLoaded());
    // Loading and support are separate: the GIF counts as a success and is announced as "ok", yet
    // IsSupported stays false, so users of the image must check both.
    EXPECT_FALSE(gif->IsSupported);
    EXPECT_EQ(notices, (std::vector<std::string>{"ok anim.gif"}));
}

TEST_F(DownloadManagerTest, AFailedFetchStoresNothingAndIsNotRetried) {
    answer(503, "try later");
    int updates = 0;
    test::LogCapture log;
    auto file = request<PlainText>("news.txt", &updates);
    frames(2);
    EXPECT_FALSE(file->IsLoaded());
    EXPECT_EQ(updates, 1) << "a failure is reported once too";
    EXPECT_EQ(notices, (std::vector<std::string>{"fault news.txt"}));
    EXPECT_TRUE(log.hasError("Unable to load url https://pictures.test/news.txt"));
    EXPECT_FALSE(fs::exists(file->Path)) << "no copy for later runs to trust";
    // From now on the server would succeed, so the single recorded address proves that the failed
    // file was not asked for again during this run.
    answer(200, "fresh");
    EXPECT_EQ(request<PlainText>("news.txt"), file);
    frames(2);
    EXPECT_EQ(web->asked.size(), 1u);
}

TEST_F(DownloadManagerTest, NamesThatLeaveTheCacheFolderAreRefused) {
    // The server would answer any address, so an empty list of addresses shows that refused names
    // never reach it.
    answer(200, "secret");
    // Covers climbing out directly, an absolute path, climbing out after a subfolder, and three
    // names that amount to the cache folder itself and so name no file.
    for (std::string name : {"../settings.json", "/etc/passwd", "a/../../b", "", ".", "a/.."}) {
        test::LogCapture log;
        notices.clear();
        auto file = request<PlainText>(name);
        // No frame has run yet: the refusal is logged and announced inside the request, and Path
        // stays empty.
        EXPECT_TRUE(log.hasError("leaves the cache folder")) << name;
        EXPECT_EQ(notices, (std::vector<std::string>{"fault " + name})) << name;
        EXPECT_TRUE(file->Path.empty()) << name;
    }
    frames(2);
    EXPECT_TRUE(web->asked.empty());
    EXPECT_TRUE(DownloadManager::staysInFolder("kits/home.png"));
    // Going up is allowed as long as the result stays inside: "a/../b.png" comes down to "b.png".
    EXPECT_TRUE(DownloadManager::staysInFolder("a/../b.png"));
}

TEST_F(DownloadManagerTest, KindsMustBeRegisteredOnce) {
    // Registration goes by the exact class, so deriving from the registered PlainText is not
    // enough.
    struct Unknown : PlainText {};
    EXPECT_THROW(request<Unknown>("x.txt"), FrameworkError);
    // SetUp has already registered PlainText, so this is the second registration and must throw.
    EXPECT_THROW((manager->RegisterType<PlainText, FromServer>()), FrameworkError);
}

}  // namespace brv::fwtest
