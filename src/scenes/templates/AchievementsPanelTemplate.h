#pragma once
#include "scenes/InterfaceLayer.h"

#include <string>

class AchievementsController;
class Button;
class GameObject;

// The achievements map: the catalogue's nodes in a winding path of rows, joined by their lines, with
// the description panel under them. Nodes are named "AchivementMapPlaceholder:<index>".
class AchievementsPanelTemplate {
public:
    static constexpr const char* kName = "AchievementsPanel";
    static constexpr int kColumns = 9;

    static std::string NodeName(int index);
    static AchievementsController& Build(GameObject* parent, Button* openButton, InterfaceLayer layer);
};
