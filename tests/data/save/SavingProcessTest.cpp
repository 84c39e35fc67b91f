// A real process saving careers: killed at random moments, or writing to a full disk, it
// leaves a slot that loads as the previous career or the new one, never a broken one.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "data/save/CareerFile.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/save/SaveFixture.hpp"
#include "support/SampleCareer.hpp"

extern char** environ;

namespace brv {
namespace {

// A child process of the saving helper with its output on a pipe.
class Child {
public:
    explicit Child(std::vector<std::string> args) {
        int fds[2];
        EXPECT_EQ(::pipe(fds), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        args.insert(args.begin(), BRV_SAVE_LOOP);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        EXPECT_EQ(posix_spawn(&pid_, BRV_SAVE_LOOP, &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        out_ = fds[0];
    }
    ~Child() {
        if (pid_ > 0) kill(SIGKILL);
        ::close(out_);
    }

    // Reads output until it holds the text or the child ends.
    bool waitFor(const std::string& text) {
        while (output_.find(text) == std::string::npos)
            if (!readSome(20000)) return false;
        return true;
    }
    int kill(int signal) {
        ::kill(pid_, signal);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        while (readSome(0)) {
        }
        return status;
    }
    // The highest N of the "saved N" lines so far, or -1.
    int lastSaved() const {
        int last = -1;
        for (size_t at = output_.find("saved "); at != std::string::npos;
             at = output_.find("saved ", at + 1))
            if (output_.find('\n', at) != std::string::npos)
                last = std::max(last, std::atoi(output_.c_str() + at + 6));
        return last;
    }
    const std::string& output() const { return output_; }

private:
    bool readSome(int timeoutMs) {
        pollfd p{out_, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) <= 0) return false;
        char buf[4096];
        ssize_t n = ::read(out_, buf, sizeof buf);
        if (n <= 0) return false;
        output_.append(buf, static_cast<size_t>(n));
        return true;
    }

    pid_t pid_ = -1;
    int out_ = -1;
    std::string output_;
};

class SavingProcess : public test::SaveFixture {};

TEST_F(SavingProcess, KilledAtAnyMomentLeavesThePreviousOrTheNewCareer) {
    constexpr int kKills = 50;
    ASSERT_TRUE(CookieForLeague::createLeagueData(*test::sampleCareer({}, 0), "NEW_LEAGUE_DATA1"));
    std::mt19937 random(20260103);
    int season = 0;  // in the slot before each run
    int savesSeen = 0;
    // Kills land anywhere within this window after start; it widens while kills come before
    // the first save, as a slow (sanitised) build needs.
    int windowUs = 60000;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        Child child({dir_.string(), "loop"});
        ASSERT_TRUE(child.waitFor("ready\n"));
        std::this_thread::sleep_for(std::chrono::microseconds(random() % windowUs));
        child.kill(SIGKILL);

        int confirmed = std::max(season, child.lastSaved());
        auto career = CookieForLeague::getLeagueData("NEW_LEAGUE_DATA1");
        ASSERT_NE(career, nullptr) << "the slot holds no career after the kill";
        EXPECT_TRUE(career->season == confirmed || career->season == confirmed + 1)
            << "season " << career->season << " after " << confirmed;
        EXPECT_EQ(
            CareerFile::encode(*career),
            CareerFile::encode(*test::sampleCareer(
                career->season == 0 ? test::CareerSize{} : test::kWholeWorld, career->season)));
        savesSeen += career->season - season;
        if (career->season == season) windowUs = std::min(windowUs * 2, 4000000);
        season = career->season;
    }
    EXPECT_GT(savesSeen, 0) << "no kill came after a save";
}

TEST_F(SavingProcess, FullDiskKeepsThePreviousCareerAndReportsTheFailure) {
    auto previous = test::sampleCareer({}, 4);
    ASSERT_TRUE(CookieForLeague::createLeagueData(*previous, "NEW_LEAGUE_DATA1"));
    Child child({dir_.string(), "limit", "4096"});  // a whole world needs far more
    EXPECT_TRUE(child.waitFor("failed\n")) << child.output();
    child.kill(SIGKILL);
    auto career = CookieForLeague::getLeagueData("NEW_LEAGUE_DATA1");
    ASSERT_NE(career, nullptr);
    EXPECT_EQ(CareerFile::encode(*career), CareerFile::encode(*previous));
    EXPECT_FALSE(std::filesystem::exists(slotFile(0).string() + ".tmp"));
}

}  // namespace
}  // namespace brv
