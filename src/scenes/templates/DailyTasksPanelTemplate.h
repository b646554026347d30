#pragma once
#include "scenes/InterfaceLayer.h"

#include <memory>
#include <string>

class Button;
class DailyTaskDB;
class DailyTasksUIController;
class GameObject;
class IconsDB;

// The daily tasks screen: a row per task (claim buttons "ClaimRewardButton:<row>") and the time to the
// next renewal.
class DailyTasksPanelTemplate {
public:
    static constexpr const char* kName = "DailyTasksPanel";
    static constexpr float kRowWidth = 470;
    static constexpr float kRowHeight = 118;

    // The task and reward icons of the data by their ids.
    static const IconsDB& Icons();
    static DailyTasksUIController& Build(GameObject* parent, Button* openButton, InterfaceLayer layer,
                                         std::shared_ptr<DailyTaskDB> database);
};
