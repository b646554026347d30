#pragma once
#include "platform/Ref.h"
#include "platform/Task.h"
#include "ui/CanvasController.h"

#include <functional>
#include <memory>
#include <vector>

class DailyTaskDB;
class DailyTaskUIController;
class GameObject;
class IconsDB;
class Text;

// The daily tasks screen: one row per task of the daily list, the time to the next renewal, and the
// renewal itself, checked every second.
class DailyTasksUIController : public CanvasController {
public:
    static constexpr double kRenewalCheckSeconds = 1;
    static constexpr const char* kRenewalKey = "daily_tasks_renewal";

    Ref<GameObject> Content;
    std::function<DailyTaskUIController&(GameObject& content, int row)> Task_pf;
    bool Generated = false;
    std::vector<Ref<DailyTaskUIController>> rows;
    Ref<Text> renewalText;
    std::shared_ptr<DailyTaskDB> database;
    const IconsDB* iconsDB = nullptr;

    void Init();
    void GenerateTasks();
    // Sets up one row per daily task; rows are added when the list has grown, spare ones hidden.
    void SetTasks();
    void InitializeDailyTasksPanel();
    // Replaces the daily list when the day has changed; true when it did (the rows follow).
    bool RenewIfDue();
    void ShowTimeToRenewal();

    void Open() override;

protected:
    void Awake() override;
    void Start() override;

private:
    Task CheckRenewal();
};
