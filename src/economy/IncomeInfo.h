#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

class Text;

// The coin and income read-out of the main interface, refreshed every frame. Boosts are not shown.
class IncomeInfo : public Component {
public:
    Ref<Text> UserCoinsText;
    Ref<Text> UserIncomeText;

protected:
    void Update() override;
};
