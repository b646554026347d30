#pragma once
#include <string>

class GameObject;
class UpgradesUIController;

// The upgrades panel "UpgradesPanel": title, three tabs ("UpgradesTab:Main", "UpgradesTab:Fighting",
// "UpgradesTab:Additional"), one list of rows per tab and a close button. Rows are made when the
// panel starts, so the game manager must exist before the panel (the rows of the cell upgrades listen
// to its level change). The main interface sets the panel's openButton before the panel starts.
class UpgradesPanelTemplate {
public:
    static constexpr const char* kName = "UpgradesPanel";
    static constexpr int kSortingOrder = 100;

    static UpgradesUIController& Build(GameObject* parent);
    static std::string TabName(const std::string& panel) { return "UpgradesTab:" + panel; }
};
