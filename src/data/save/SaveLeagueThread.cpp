/*
 * Writes careers to their slot files on a worker thread owned by a component. run() queues a
 * snapshot, serializeThread() writes it and stores an Outcome, and update() completes outcomes on
 * the main thread and destroys the saver once nothing is left. mutex_ guards the two lists and the
 * two flags that both threads share.
 */
#include "data/save/SaveLeagueThread.hpp"

#include <algorithm>
#include <exception>

#include "base/log/Log.hpp"
#include "data/config/GameConfig.hpp"
#include "data/save/CareerFile.hpp"
#include "data/save/CookieForLeague.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"

namespace brv {

void SaveLeagueThread::run(const std::shared_ptr<LeagueStatusVO>& data, const std::string& key) {
    if (!data || key.empty()) {
        log::warn("want to save null data ?");
        return;
    }
    // The path and the snapshot are both made here, before queuing, so the worker touches neither
    // the live career nor the lazily filled folderPath_.
    Job job{key, CookieForLeague::filePath(key), data->snapshot()};
    if (SaveLeagueThread* saver = instance()) {
        // Automatic play saves every week; the warning would drown its log.
        if (!GameConfig::AUTO_PLAY()) log::warn("there have been a SaveLeagueThread running");
        saver->request(std::move(job));
        return;
    }
    GameObject* object = Engine::current().createObject("SaveLeagueThread");
    object->dontDestroyOnLoad();
    SaveLeagueThread* saver = object->addComponent<SaveLeagueThread>();
    instance_ = saver;
    saver->request(std::move(job));
}

void SaveLeagueThread::finishAll() {
    SaveLeagueThread* saver = instance();
    if (!saver) return;
    saver->finish();
    Engine::current().destroy(&saver->gameObject());
}

// pThread is declared after the mutex, the condition and the lists, so they exist before the
// worker starts.
SaveLeagueThread::SaveLeagueThread() : pThread([this] { serializeThread(); }) {}

SaveLeagueThread::~SaveLeagueThread() { stopAndJoin(); }

void SaveLeagueThread::request(Job job) {
    {
        std::lock_guard lock(mutex_);
        auto same = std::find_if(pending_.begin(), pending_.end(),
                                 [&](const Job& j) { return j.key == job.key; });
        // Replacing in place keeps the slot's turn. A job already being written has left pending_,
        // so a newer one for its slot is queued anew.
        if (same != pending_.end())
            *same = std::move(job);
        else
            pending_.push_back(std::move(job));
    }
    wake_.notify_one();
}

size_t SaveLeagueThread::pendingCount() {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

void SaveLeagueThread::serializeThread() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return !pending_.empty() || stopping_; });
            if (pending_.empty()) return;  // stopping, and every request is written
            job = std::move(pending_.front());
            pending_.erase(pending_.begin());
            // Set under the same lock that takes the job out, or completeFinished() could see no
            // work while this job is still unwritten.
            running_ = true;
        }
        bool saved = write(job);
        job.data.reset();  // the copy is released on this thread, not during completion
        std::lock_guard lock(mutex_);
        finished_.push_back({job.key, saved});
        running_ = false;
    }
}

bool SaveLeagueThread::write(const Job& job) {
    // An exception leaving the thread function would end the process, so it becomes a failed
    // outcome.
    try {
        return CookieForLeague::save(job.file, CareerFile::encode(*job.data));
    } catch (const std::exception& e) {
        log::warn("{}", e.what());
        return false;
    }
}

void SaveLeagueThread::update() {
    if (!completeFinished()) return;
    if (instance_ == this) instance_.reset();
    engine().destroy(&gameObject());
}

bool SaveLeagueThread::completeFinished() {
    std::vector<Outcome> done;
    bool idle = false;
    {
        std::lock_guard lock(mutex_);
        done.swap(finished_);
        // Taken under the same lock as the swap, so when idle is true every outcome is already in
        // done and destroying the saver loses none.
        idle = !running_ && pending_.empty();
    }
    for (const Outcome& outcome : done) {
        if (!outcome.saved) log::warn("SaveLeagueThread save error");
        CookieForLeague::setLastUsedLeagueName(outcome.key);
    }
    return idle;
}

void SaveLeagueThread::finish() {
    // After the join no new outcome can appear, so one pass completes them all.
    stopAndJoin();
    completeFinished();
    if (instance_ == this) instance_.reset();
}

void SaveLeagueThread::stopAndJoin() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (pThread.joinable()) pThread.join();
}

}  // namespace brv
