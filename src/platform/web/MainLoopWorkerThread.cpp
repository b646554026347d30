#include "platform/WorkerThread.h"
#include "platform/web/MainLoopJobs.h"

#include <algorithm>
#include <vector>

namespace {
std::vector<WorkerThread*>& Workers()
{
    static std::vector<WorkerThread*> workers;
    return workers;
}
} // namespace

WorkerThread::WorkerThread()
{
    Workers().push_back(this);
}

WorkerThread::~WorkerThread()
{
    stopping_ = true;
    WaitIdle();
    auto& workers = Workers();
    workers.erase(std::remove(workers.begin(), workers.end(), this), workers.end());
}

bool WorkerThread::IsWorkerThread() const
{
    return running_ > 0;
}

void WorkerThread::Post(std::function<void()> job)
{
    jobs_.push_back(std::move(job));
}

void WorkerThread::WaitIdle()
{
    if (running_ > 0) return; // a job that waits for its own queue: the rest runs after it
    Work();
}

void WorkerThread::Work()
{
    while (!jobs_.empty()) {
        auto job = std::move(jobs_.front());
        jobs_.pop_front();
        ++running_;
        if (job) job();
        --running_;
    }
}

void RunWorkerJobs()
{
    // A job may create or destroy a worker: walk a copy, skipping ones gone meanwhile.
    const std::vector<WorkerThread*> workers = Workers();
    for (WorkerThread* worker : workers)
        if (std::find(Workers().begin(), Workers().end(), worker) != Workers().end()) worker->WaitIdle();
}
