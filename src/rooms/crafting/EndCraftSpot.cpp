/*
 * Shows one potion bottle at a time and turns taps on the spot into OnTryCraft, which the crafting
 * table answers by brewing. SetPotion swaps the bottle in, and SetWaterTexture then colours it.
 */
#include "rooms/crafting/EndCraftSpot.h"

#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "rooms/crafting/PotionController.h"
#include "rooms/crafting/PotionSO.h"
#include "rooms/crafting/TableTap.h"
#include "ui/AudioController.h"

void EndCraftSpot::Awake()
{
    if (auto* tap = GetComponent<TableTap>()) tap_ = tap->onTap.Subscribe([this] { OnTryCraft.Raise(); });
}

void EndCraftSpot::SetPotion(PotionController& potion)
{
    // The former bottle is destroyed, unless the same one is handed in again, which must survive.
    if (activeObj && activeObj.get() != &potion.gameObject()) GameObject::Destroy(activeObj.get());
    AudioController::PlayOneShotByTypeUI(SoundType::upgrade, kSoundVolume, HapticType::Selection);
    activeObj = &potion.gameObject();
    potion.gameObject().SetParent(&gameObject());
    // Placed once, a moment later: comparing until it reads back equal could wait for ever.
    StartTask(Settle(Ref<GameObject>(&potion.gameObject()), ObjPosition, ObjRotation.z, true));
}

// Animator, liquid and foam are each optional, and a bottle lacking one simply skips that step.
void EndCraftSpot::SetWaterTexture(PotionController& potion, const PotionSO& kind)
{
    if (potion.animator) potion.animator->SetTrigger(PotionController::kIdleTrigger);
    activeMat = potion.liquid;
    if (potion.liquid) potion.liquid->color = kind.LiquidColor();
    if (potion.foam) potion.foam->color = kind.FoamColor();
}
