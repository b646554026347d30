#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// One background thread that runs jobs in the order they were posted. Started with its owner, so a job
// never waits for a thread to be created; the destructor runs what is still queued, then joins. A build
// without threads (the browser's) runs the jobs on the main loop instead: see web/MainLoopJobs.h.
class WorkerThread {
public:
    WorkerThread();
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    void Post(std::function<void()> job);
    // Blocks until every posted job has run.
    void WaitIdle();
    bool IsWorkerThread() const;

private:
    void Work();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> jobs_;
    int running_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};
