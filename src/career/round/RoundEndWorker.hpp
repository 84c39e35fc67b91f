#pragma once
// The shared life of a round-end worker: a short-lived scene object that books a round on a
// background thread while the main thread waits behind a blocking overlay, then closes the
// round on the main thread, destroys itself and calls its caller back.
//
// The thread has sole use of the career's records it books, because the main thread touches
// none of them until the thread's result comes back through Engine::post. What the thread may
// change is copied first: when the thread fails (logged) or the worker is destroyed before the
// round was closed, the copy is put back, so no half-booked round is ever kept or saved. The
// thread is always joined before the worker is gone.

#include <functional>
#include <string>
#include <thread>

#include "engine/core/Component.hpp"

namespace brv {

class RoundEndWorker : public Component {
public:
    using Action = std::function<void()>;

    Action callBack;          // called once, when the worker object is destroyed
    bool showLoading = true;  // open the blocking overlay
    bool saveNow = true;      // save the career once the round is closed

    ~RoundEndWorker() override;

    void start() override;
    void update() override;
    void onDestroy() override;

    // The thread has ended and its result is back on the main thread.
    bool isDone() const { return _isDone; }
    // The thread failed, or the worker went before the round was closed.
    bool failed() const { return failed_; }

protected:
    // Main thread, before the thread starts: take the copy of what the thread changes.
    virtual void prepare() = 0;
    // The background part; an exception is a failure of the round.
    virtual void calThread() = 0;
    // Main thread: whether the round may be closed now that the thread is done.
    virtual bool readyToFinish() const { return true; }
    // Main thread: close the round; false to try again on the next frame.
    virtual bool onDone() = 0;
    // Main thread: put the copy back.
    virtual void rollBack() = 0;
    // Main thread: forget the worker as the running one of its kind.
    virtual void clearInstance() = 0;

    double _startTime = 0.0;  // real seconds since start when the thread started

private:
    void threadEnded(const std::string& error);
    void finish();
    void joinThread();

    std::thread pThread;
    bool begun_ = false;  // the copy is taken and the thread started
    bool _isDone = false;
    bool closed_ = false;  // the round was closed on the main thread
    bool failed_ = false;
};

}  // namespace brv
