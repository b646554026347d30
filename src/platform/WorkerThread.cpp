/*
 * Hands jobs from posting threads to one worker through a queue, with a single mutex guarding the
 * shared state and a single condition variable waking both the worker and WaitIdle.
 */
#include "platform/WorkerThread.h"

// The thread is the last member, so the mutex and queue exist before Work touches them.
WorkerThread::WorkerThread() : thread_([this] { Work(); }) {}

WorkerThread::~WorkerThread()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

bool WorkerThread::IsWorkerThread() const
{
    return std::this_thread::get_id() == thread_.get_id();
}

void WorkerThread::Post(std::function<void()> job)
{
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    changed_.notify_all();
}

void WorkerThread::WaitIdle()
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return jobs_.empty() && running_ == 0; });
}

void WorkerThread::Work()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return; // stopping, and nothing left to run
        auto job = std::move(jobs_.front());
        jobs_.pop_front();
        // Counted before unlocking, or WaitIdle could see an empty queue and return mid-job.
        ++running_;
        lock.unlock();
        if (job) job();
        lock.lock();
        --running_;
        changed_.notify_all();
    }
}
