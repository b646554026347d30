#pragma once
#include "core/Enums.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"

class Button;
class Image;
class Text;
struct PotionSO;

// One potion kind in the potions menu: how many the player holds; a press uses one, or opens the
// no-potion prompt when none is held. The count follows every change of the inventory and every craft.
class PotionButton : public Component {
public:
    PotionType type = PotionType::None;
    Ref<Text> potionsCount;
    Ref<Text> potionName;
    Ref<Image> WaterImage;
    Ref<Image> BuffImage;
    Ref<Image> BG;
    Ref<::Button> button;
    Event<const PotionSO&> OnPotionClick;

    void Initialize(const PotionSO& kind);
    void UpdateUI();
    int Count() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowCount();
    const PotionSO* kind_ = nullptr;
    Subscription crafted_, counted_;
};
