#pragma once
#include "core/Enums.h"
#include "platform/Component.h"
#include "platform/Ref.h"

#include <vector>

class DisplayResourcesCount;
class GameObject;

// A strip of resource counters: the DisplayResourcesCount children of InfoContainer, in child order.
class ResourcesDisplayInfo : public Component {
public:
    Ref<GameObject> InfoContainer;
    std::vector<Ref<DisplayResourcesCount>> InfoList;

    // The strip's first counter of the type, or null.
    DisplayResourcesCount* ResourceInfo(ResourceType type) const;
    // Resets every floating label of every counter.
    void DisableOnIncomeDisplayers();

protected:
    void Awake() override;
};
