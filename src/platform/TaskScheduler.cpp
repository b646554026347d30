/*
 * Runs coroutine tasks on behalf of their owners. Start() runs a task at once up to its first
 * wait, and ResumeDue() later continues those whose wait is over. Ending a task destroys its
 * coroutine but leaves an empty entry, so indexes stay valid until Compact() runs after the pass.
 */
#include "platform/TaskScheduler.h"

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

int64_t detail::CurrentFrame()
{
    return Engine::HasCurrent() ? Engine::Current().time().frameCount : 0;
}
double detail::CurrentGameTime()
{
    return Engine::HasCurrent() ? Engine::Current().time().time : 0;
}
double detail::CurrentRealTime()
{
    return Engine::HasCurrent() ? Engine::Current().time().realtime : 0;
}

namespace {
// Clock sums of 1/60 drift by far less than this.
constexpr double kEpsilon = 1e-6;
} // namespace

TaskScheduler::~TaskScheduler()
{
    Clear();
}

// The task may already be finished when its handle is returned. The owner's count is raised first,
// so that End() can lower it.
TaskHandle TaskScheduler::Start(Component* owner, Task task)
{
    Task::Handle h = task.Release();
    if (!h) return {};
    entries_.push_back({++nextId_, owner, h});
    ++owned_[owner];
    uint64_t id = nextId_;
    Resume(entries_.size() - 1);
    return {id};
}

void TaskScheduler::Resume(size_t index)
{
    uint64_t id = entries_[index].id;
    Task::Handle h = entries_[index].handle;
    // A task may start another one, which nests this call; the outer task's id and stop request
    // are saved and put back.
    uint64_t outer = running_;
    bool outerStop = stopRunning_;
    running_ = id;
    stopRunning_ = false;
    h.resume();
    bool stop = stopRunning_;
    running_ = outer;
    stopRunning_ = outerStop;
    if (h.promise().error) {
        try {
            std::rethrow_exception(h.promise().error);
        } catch (const std::exception& e) {
            EngineLog::Error(std::string("Task failed: ") + e.what());
        } catch (...) {
            EngineLog::Error("Task failed with an unknown error");
        }
        stop = true;
    }
    if (stop || h.done()) {
        // The vector may have grown while the task ran; find the entry again.
        for (auto& e : entries_)
            if (e.id == id && e.handle) End(e);
    }
}

void TaskScheduler::End(Entry& e)
{
    e.handle.destroy();
    e.handle = {};
    auto it = owned_.find(e.owner);
    if (it != owned_.end() && --it->second == 0) owned_.erase(it);
}

void TaskScheduler::Stop(TaskHandle handle)
{
    if (!handle) return;
    if (handle.id == running_) {
        // A coroutine cannot be destroyed while it is executing, so the request is only noted, and
        // Resume() ends the task once it suspends.
        stopRunning_ = true;
        return;
    }
    for (auto& e : entries_)
        if (e.id == handle.id && e.handle) End(e);
}

void TaskScheduler::StopAllOf(const Component* owner)
{
    // Saves the scan for owners without live tasks.
    if (!owned_.contains(owner)) return;
    for (auto& e : entries_)
        if (e.owner == owner && e.handle) {
            if (e.id == running_) {
                stopRunning_ = true;
                continue;
            }
            End(e);
        }
}

bool TaskScheduler::IsRunning(TaskHandle handle) const
{
    for (auto& e : entries_)
        if (e.id == handle.id) return static_cast<bool>(e.handle) && !(e.id == running_ && stopRunning_);
    return false;
}

bool TaskScheduler::IsDue(const TaskWait& wait, const TimeState& time)
{
    // Even a wait of 0 seconds begun in frame 10 is not due before frame 11.
    if (time.frameCount <= wait.suspendedFrame) return false;
    switch (wait.kind) {
    case TaskWait::Kind::Frame: return true;
    case TaskWait::Kind::GameSeconds: return time.time + kEpsilon >= wait.until;
    case TaskWait::Kind::RealSeconds: return time.realtime + kEpsilon >= wait.until;
    case TaskWait::Kind::Until: return !wait.predicate || wait.predicate();
    }
    return true;
}

void TaskScheduler::ResumeDue(const TimeState& time)
{
    // The count is fixed up front, so tasks started during this pass, which have already had their
    // first run, are not visited again.
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        if (!entries_[i].handle) continue;
        if (!IsDue(entries_[i].handle.promise().wait, time)) continue;
        Resume(i);
    }
    Compact();
}

void TaskScheduler::Compact()
{
    std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
}

size_t TaskScheduler::Count() const
{
    size_t n = 0;
    for (auto& e : entries_)
        if (e.handle) ++n;
    return n;
}

void TaskScheduler::Clear()
{
    for (auto& e : entries_)
        if (e.handle) e.handle.destroy();
    entries_.clear();
    owned_.clear();
}
