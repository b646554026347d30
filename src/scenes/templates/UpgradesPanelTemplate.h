#pragma once
#include "scenes/InterfaceLayer.h"
#include <string>

class Button;
class GameObject;
class UpgradesUIController;

// The upgrades panel "UpgradesPanel": title, three tabs ("UpgradesTab:Main", "UpgradesTab:Fighting",
// "UpgradesTab:Additional") with one list of rows each, and "closeButton:UpgradesPanel". The window
// takes the screen's height. Rows are made when the panel starts, so the game manager must exist
// before the panel (the rows of the cell upgrades listen to its level change). `openButton` is set
// before the panel wakes, which is when the panel binds it.
class UpgradesPanelTemplate {
public:
    static constexpr const char* kName = "UpgradesPanel";
    static constexpr float kWindowWidth = 528;
    static constexpr float kListTop = 132;

    static UpgradesUIController& Build(GameObject* parent, Button* openButton = nullptr,
                                       InterfaceLayer layer = InterfaceLayer::Menu);
    static std::string TabName(const std::string& panel) { return "UpgradesTab:" + panel; }
};
