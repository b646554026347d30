#pragma once
#include "core/Enums.h"
#include "core/records/Reward.h"

#include <string>
#include <utility>

// Whether a progress update saves the record at once, or leaves it to the caller's save or the autosave
// (the payouts, whose coins wait for the autosave too).
enum class TaskSave { Now, WithNextSave };

// One entry of a task list (the save calls the kind "Task"; that name is taken by the engine's timed
// tasks). Fields are private and saved; properties read and write them.
class TaskInfo {
public:
    TASK_TYPE Type() const { return type; }
    void SetType(TASK_TYPE value) { type = value; }
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Description() const { return description; }
    void SetDescription(std::string value) { description = std::move(value); }
    int GoalCount() const { return goalCount; }
    void SetGoalCount(int value) { goalCount = value; }
    ::Reward& Reward() { return reward; }
    const ::Reward& Reward() const { return reward; }
    void SetReward(::Reward value) { reward = std::move(value); }
    const std::string& Icon() const { return icon; }
    void SetIcon(std::string value) { icon = std::move(value); }
    ::MobType MobType() const { return mobType; }
    void SetMobType(::MobType value) { mobType = value; }
    double ProgressCount() const { return progressCount; }
    void SetProgressCount(double value) { progressCount = value; }
    bool IsComplete() const { return isComplete; }
    void SetIsComplete(bool value) { isComplete = value; }

    // Operations live in core/records/TaskOperations.cpp.
    // Adds to the progress, marks the task complete once the goal is reached and saves the record.
    void UpdateProgress(double count, TaskSave save = TaskSave::Now);
    // Progress against the goal, 1 when done; a goal of 0 or less counts as done.
    double ProgressPercentage() const;
    // A copy with a reward of its own: claiming one copy leaves the others unclaimed.
    TaskInfo ShallowCopy() const { return *this; }

    template <class Self, class V> static void Visit(Self& self, V& v)
    {
        v("type", self.type);
        v("name", self.name);
        v("description", self.description);
        v("goalCount", self.goalCount);
        v("reward", self.reward);
        v("icon", self.icon);
        v("mobType", self.mobType);
        v("progressCount", self.progressCount);
        v("isComplete", self.isComplete);
    }
    bool operator==(const TaskInfo&) const = default;

private:
    TASK_TYPE type = TASK_TYPE::SPAWN_MOB;
    std::string name;
    std::string description;
    int goalCount = 0;
    ::Reward reward;
    std::string icon;
    ::MobType mobType = ::MobType::None;
    double progressCount = 0;
    bool isComplete = false;
};
