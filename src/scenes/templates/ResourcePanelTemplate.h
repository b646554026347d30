#pragma once
#include "scenes/InterfaceLayer.h"

class ChangeResourceController;
class GameObject;
class ResourceButton;
class ResourcesDisplayInfo;

// The resource panel: the title, the big strip of the eight counters, and one row a resource ("ResourceButton:
// <Type>") with its icon and name, and either a select button (":select") or an unlock button with the
// price in coins or gems (":unlock"). `small` is the strip that gets the deposits' labels.
class ResourcePanelTemplate {
public:
    static constexpr const char* kName = "ChangeResourcePanel";
    static constexpr float kWindowWidth = 500;
    static constexpr float kRowHeight = 62;
    static constexpr float kRowGap = 6;

    static ChangeResourceController& Build(GameObject* parent, InterfaceLayer layer, ResourcesDisplayInfo* small);
    static ResourceButton& Entry(GameObject& container);
};
