#pragma once
// The save worker: careers are written on a background thread so that play never waits for
// the file. A request copies the career on the main thread (a consistent picture, whatever
// changes next) and queues it; the worker encodes and writes one slot after another. While a
// save runs, a newer request for the same slot replaces that slot's pending one, and requests
// for other slots wait their turn, so no slot loses its latest career.
//
// The saver lives on a persistent object named "SaveLeagueThread"; instance() is set while any
// save is queued, running or not yet completed, and the shop and result screens test it. Each
// finished save is completed on the main thread (lastUsedLeagueName names its slot, failures
// are logged). Destroying the saver, as quitting does, finishes every running and pending save
// and joins the worker first.

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "data/career/LeagueStatusVO.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"

namespace brv {

class SaveLeagueThread final : public Component {
public:
    // Requests a save of the career under the slot file name key.
    static void run(const std::shared_ptr<LeagueStatusVO>& data, const std::string& key);
    // The saver while a save is in progress, otherwise null.
    static SaveLeagueThread* instance() { return instance_.get(); }
    // Finishes and completes every save now, on the calling (main) thread; for quitting.
    static void finishAll();

    SaveLeagueThread();
    ~SaveLeagueThread() override;

    void update() override;
    // Quitting or destruction finishes every save before the game goes.
    void onApplicationQuit() override { finish(); }
    void onDestroy() override { finish(); }

    // Saves queued behind the running one (at most one per slot).
    size_t pendingCount();

private:
    struct Job {
        std::string key;
        std::filesystem::path file;
        std::shared_ptr<const LeagueStatusVO> data;
    };
    struct Outcome {
        std::string key;
        bool saved = false;
    };

    void request(Job job);
    void serializeThread();
    static bool write(const Job& job);
    // Completes finished saves; true when nothing is left to do.
    bool completeFinished();
    void stopAndJoin();
    void finish();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Job> pending_;       // oldest first, one per slot
    std::vector<Outcome> finished_;  // written or failed, not yet completed
    bool running_ = false;
    bool stopping_ = false;
    std::thread pThread;

    static inline Handle<SaveLeagueThread> instance_;
};

}  // namespace brv
