#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

class Animator;
class GameObject;
class MobMovementController;
class ParticleSystem;
class SpriteRenderer;

// The one mob model every kind is shown on: skinned per kind, animated by triggers, recycled by the pool.
class MobController : public Component {
public:
    enum class MobWeaponType : int32_t { pickaxe = 0, sword = 1 };

    static constexpr const char* kSellTrigger = "Sell";
    static constexpr const char* kIdleTrigger = "Idle";
    static constexpr const char* kActivateTrigger = "Activate";
    static constexpr const char* kResetStatesTrigger = "ResetStates";
    static constexpr const char* kFightingFlag = "isMobFighting";
    // One swing at a fighting cell's hit (only while the dungeon is on screen).
    static constexpr const char* kAttackTrigger = "Attack";

    Ref<ParticleSystem> particle;
    Ref<GameObject> leftHandWeapon;
    Ref<GameObject> rightHandWeapon;
    std::vector<Ref<GameObject>> pickaxes;
    std::vector<Ref<GameObject>> swords;
    // The model's material: its picture is the kind's skin.
    Ref<SpriteRenderer> material;
    Ref<Animator> animator;
    Ref<::MobMovementController> MobMovementController;

    void SetTexture(const std::string& texture, Color color);
    void SetWeapon(MobWeaponType type, int index);
    // Both hands empty: a mob holds its sword only on a fighting cell, its pickaxe only on a mining cell.
    void HideWeapons();

    void SellAnim();
    void FightingOff();
    void IdleAnim();
    void ActivateAnim();
    void ResetStates();

    // Called by the model's own animations.
    void PlayAttackSound();
    void SendToPool();

protected:
    void Start() override;
    void OnDisable() override;

private:
    void Trigger(const char* name);

    bool recorded_ = false;
    Vec3 startPosition_;
    float startRotation_ = 0;
    Vec3 startScale_ = Vec3::One();
};
