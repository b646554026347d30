#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

#include <functional>
#include <vector>

class GameObject;
class PotionButton;

// The list of the potions menu: one button per kind of the potion catalogue, in catalogue order, made
// when the list is created.
class DisplayPotionsController : public Component {
public:
    GameObject* ButtonsContainer = nullptr;
    std::function<PotionButton&(GameObject& container)> potionButton_pf;
    std::vector<Ref<PotionButton>> potionButtons;

protected:
    void Awake() override;
};
