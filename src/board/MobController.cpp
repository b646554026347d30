/*
 * Drives the look and animation of a mob model that is reused for different kinds. Callers set a
 * skin and a weapon, then fire animator triggers; leaving a fight clears the weapons and the
 * fighting flag before going idle. The local transform noted in Start is put back on each disable,
 * so a reused model does not carry over an old pose. Most scene references are checked before use,
 * so a model lacking some parts still works with the rest.
 */
#include "board/MobController.h"

#include "board/BoardEvents.h"
#include "board/MobMovementController.h"
#include "board/MobsPoolController.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"

void MobController::Start()
{
    startPosition_ = transform().localPosition;
    startRotation_ = transform().localRotation;
    startScale_ = transform().localScale;
    recorded_ = true;
}

void MobController::OnDisable()
{
    // A model can be disabled before its Start has run; restoring then would overwrite its
    // transform with the default field values.
    if (!recorded_) return;
    transform().localPosition = startPosition_;
    transform().localRotation = startRotation_;
    transform().localScale = startScale_;
}

void MobController::SetTexture(const std::string& texture, Color color)
{
    if (material) material->sprite = texture;
    if (!particle) return;
    particle->startColor = color;
    particle->colorOverLifetimeEnabled = true;
    // Colour from black to the kind's colour; alpha from opaque to clear.
    particle->colorOverLifetime = {{0, Color{0, 0, 0, 1}}, {1, Color{color.r, color.g, color.b, 0}}};
}

void MobController::SetWeapon(MobWeaponType type, int index)
{
    // Odd indices up to 5 use the left hand and even ones up to 4 the right: index 3 is left,
    // index 4 is right. Any other index, such as 6, switches both hands off.
    const bool left = index == 1 || index == 3 || index == 5;
    const bool right = index == 0 || index == 2 || index == 4;
    if (leftHandWeapon) leftHandWeapon->SetActive(left);
    if (rightHandWeapon) rightHandWeapon->SetActive(right);
    // Switches a whole weapon list at once; the index plays no part here, it only chose the hand
    // above.
    const auto show = [](const std::vector<Ref<GameObject>>& objects, bool visible) {
        for (const auto& object : objects)
            if (object) object->SetActive(visible);
    };
    if (type == MobWeaponType::sword) {
        show(swords, true);
        show(pickaxes, false);
    } else if (type == MobWeaponType::pickaxe) {
        show(pickaxes, true);
        show(swords, false);
    }
}

void MobController::HideWeapons()
{
    for (const auto* hand : {&leftHandWeapon, &rightHandWeapon})
        if (*hand) (*hand)->SetActive(false);
    for (const auto* weapons : {&swords, &pickaxes})
        for (const auto& weapon : *weapons)
            if (weapon) weapon->SetActive(false);
}

void MobController::SellAnim()
{
    // Runs first because it ends by setting the idle trigger; the sell trigger is then set after
    // it.
    FightingOff();
    Trigger(kSellTrigger);
}

void MobController::FightingOff()
{
    HideWeapons();
    if (animator) animator->SetBool(kFightingFlag, false);
    IdleAnim();
}

void MobController::IdleAnim()
{
    Trigger(kIdleTrigger);
}

void MobController::ActivateAnim()
{
    Trigger(kActivateTrigger);
}

void MobController::ResetStates()
{
    Trigger(kResetStatesTrigger);
}

void MobController::Trigger(const char* name)
{
    if (animator) animator->SetTrigger(name);
}

void MobController::PlayAttackSound()
{
    BoardEvents::struck.Raise();
}

void MobController::SendToPool()
{
    // Ending the drag before parking also puts the sprite's resting sorting order back, so the
    // next user of the model does not inherit the raised one.
    if (MobMovementController) MobMovementController->EnableDragging(false);
    if (MobsPoolController::Instance) MobsPoolController::Instance->SendToPool(*this);
}
