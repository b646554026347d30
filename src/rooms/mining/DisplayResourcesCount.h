#pragma once
#include "core/Enums.h"
#include "core/SmartValue.h"
#include "platform/Component.h"
#include "platform/Ref.h"

#include <vector>

class DisplayIncome;
class GameObject;
class Image;
class Text;

// One resource counter: the wallet amount, redrawn every frame, and a few floating "+N" labels for
// deposits (the DisplayIncome children of DisplayIncomesContainer, in child order).
class DisplayResourcesCount : public Component {
public:
    ResourceType resourceType = ResourceType::None;
    Ref<Text> CountText;
    Ref<::Image> Image;
    Ref<GameObject> DisplayIncomesContainer;
    std::vector<Ref<DisplayIncome>> DisplayIncomes;

    // The counters follow the wallet even in a closed panel, so they are right the moment it opens.
    DisplayResourcesCount() { KeepUpdatingInClosedPanels(); }

    // The wallet's amount for the resource (crossed Bonemeal and DrySlime included); null for None or
    // before the record exists.
    const SmartValue<double>* value() const;
    // One floating label for a deposit; none when every label is busy.
    void InvokeIncome(double count);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    double shown_ = 0;
    bool hasShown_ = false;
};
