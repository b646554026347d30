#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

#include <string>
#include <vector>

class CanvasGroup;
class Image;

// Marks the tab of the sub-panel on show: its picture is activeSprite while the sub-panel's fade group
// is visible, idleSprite otherwise.
class UpgradeTabsHighlight : public Component {
public:
    struct Tab {
        Ref<Image> picture;
        Ref<CanvasGroup> panel;
    };
    std::vector<Tab> tabs;
    std::string activeSprite;
    std::string idleSprite;

protected:
    void Update() override;
};
