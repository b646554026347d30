#pragma once
#include "platform/Task.h"
#include "platform/Time.h"

#include <unordered_map>
#include <vector>

// Resumes timed tasks on the main loop; no threads.
class TaskScheduler {
public:
    ~TaskScheduler();
    TaskHandle Start(Component* owner, Task task);
    void Stop(TaskHandle handle);
    void StopAllOf(const Component* owner);
    bool IsRunning(TaskHandle handle) const;
    // Resumes each task whose wait is over; tasks started during the pass wait for the next frame.
    void ResumeDue(const TimeState& time);
    size_t Count() const;
    void Clear();

private:
    struct Entry {
        uint64_t id = 0;
        const Component* owner = nullptr;
        Task::Handle handle;
    };
    static bool IsDue(const TaskWait& wait, const TimeState& time);
    void Resume(size_t index);
    void Compact();
    void End(Entry& entry);

    std::vector<Entry> entries_;
    // Live tasks per owner, so removing a component that has none costs no walk of every task.
    std::unordered_map<const Component*, size_t> owned_;
    uint64_t nextId_ = 0;
    uint64_t running_ = 0;
    bool stopRunning_ = false;
};
