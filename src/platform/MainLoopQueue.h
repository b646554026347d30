#pragma once
#include <functional>
#include <mutex>
#include <vector>

// Actions handed to the main loop, from any thread. Drain() runs them on the main loop in the order they
// were posted; an action posted while a drain runs waits for the next drain, so an answer never runs
// inside the call that asked for it.
class MainLoopQueue {
public:
    void Post(std::function<void()> action)
    {
        std::lock_guard lock(mutex_);
        pending_.push_back(std::move(action));
    }

    // Returns how many actions ran.
    size_t Drain()
    {
        std::vector<std::function<void()>> due;
        {
            std::lock_guard lock(mutex_);
            due.swap(pending_);
        }
        for (auto& action : due) action();
        return due.size();
    }

    size_t PendingCount() const
    {
        std::lock_guard lock(mutex_);
        return pending_.size();
    }

    void Clear()
    {
        std::lock_guard lock(mutex_);
        pending_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};
