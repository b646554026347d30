#pragma once
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"

#include <vector>

class Animator;
class GameObject;
class MobController;
class MobSO;
class MobTakenDamageController;
class Slider;
class Text;

// The boss as the dungeon shows it: the shared mob model skinned as the boss kind, its health bar and
// text, and the damage labels that rise from it.
class FightMobController : public Component {
public:
    static constexpr const char* kTakeDamageTrigger = "takeDamage";
    static constexpr float kDamageVolume = 0.3f;

    Ref<MobController> model;
    Ref<Slider> MobHealthSlider;
    Ref<Text> healthText;
    // The labels, first free one first.
    std::vector<Ref<MobTakenDamageController>> mobTakenDamageController;
    Event<double> onDamageTaken;
    // The animation of the boss's container.
    Ref<Animator> Container;
    const MobSO* fightMob = nullptr;
    // The boss's interface part (bar, text, labels) where it lives apart from the model; it goes with it.
    Ref<GameObject> hud;

    // The bar starts full at the health the boss has now (after a restart mid-fight, what is left).
    void Init(Animator* container);
    void UpdateHealth();
    // Refreshes the bar and the text on the way.
    double GetMobHealth();
    // Only while the dungeon is on screen: a free label, the container's shake and the sound.
    void ShowTakenDamage(double damage);

protected:
    void OnDestroy() override;

private:
    Subscription damageTaken_;
};
