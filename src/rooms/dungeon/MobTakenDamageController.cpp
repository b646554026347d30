/*
 * Shows one hit as a label: Init wakes the object, writes the amount and triggers its animation,
 * while the colour methods switch the renderer between the damage colour and the kept one.
 * KeepDefaultColor has to run before SetNormalColor can restore the right colour.
 */
#include "rooms/dungeon/MobTakenDamageController.h"

#include "core/LargeNumber.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "ui/AudioController.h"

void MobTakenDamageController::Awake()
{
    isFree = true;
    // A colour kept earlier stands, so a late Awake can't replace it with a flash colour.
    if (!defaultKept_) KeepDefaultColor();
}

void MobTakenDamageController::KeepDefaultColor()
{
    if (!mobRenderer) return;
    defaultColor = mobRenderer->color;
    defaultKept_ = true;
}

void MobTakenDamageController::Init(double damage)
{
    // A label hidden at the end of its last rise shows again.
    gameObject().SetActive(true);
    if (takenDamageText) takenDamageText->text = "-" + LargeNumber::ToString(damage);
    if (animator) animator->SetTrigger(kTakeDamageTrigger);
}

void MobTakenDamageController::SetDamageColor()
{
    if (mobRenderer) mobRenderer->color = textColor;
    AudioController::PlayOneShotByTypeUI(SoundType::attack, kAttackVolume, HapticType::SoftImpact);
}

void MobTakenDamageController::SetNormalColor()
{
    if (mobRenderer) mobRenderer->color = defaultColor;
}

void MobTakenDamageController::DisableSelf()
{
    gameObject().SetActive(false);
}
