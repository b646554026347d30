/*
 * Presents the boss without owning its health: the figure lives in the player's record and is
 * copied from there to the bar and the text. Init has to come first, as it fixes the bar's maximum
 * and subscribes to onDamageTaken. From then on UpdateHealth moves the bar, while the event brings
 * only the label, the shake and the sound and leaves the health alone.
 */
#include "rooms/dungeon/FightMobController.h"

#include "board/MobController.h"
#include "board/MobPicture.h"
#include "board/MobsDatabase.h"
#include "core/LargeNumber.h"
#include "core/RuntimeDB.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rooms/dungeon/MobTakenDamageController.h"
#include "ui/AudioController.h"
#include "ui/MainCameraController.h"

namespace {
double BossHealth()
{
    return RuntimeDB::localUser ? RuntimeDB::localUser->userProgress.DungeonProgress.mobHealth : 0;
}
} // namespace

void FightMobController::Init(Animator* container)
{
    Container = container;
    damageTaken_ = onDamageTaken.Subscribe([this](double damage) { ShowTakenDamage(damage); });
    fightMob = MobsDatabase::Instance() ? MobsDatabase::Instance()->GetActiveFightMob() : nullptr;
    if (MobHealthSlider) {
        MobHealthSlider->interactable = false;
        MobHealthSlider->minValue = 0;
        // The maximum stays as set here until the next Init: a boss met at 1000 health and struck
        // down to 250 shows a quarter of the bar.
        MobHealthSlider->maxValue = static_cast<float>(BossHealth());
        MobHealthSlider->SetValueWithoutNotify(static_cast<float>(BossHealth()));
    }
    if (model && fightMob) model->SetTexture(MobPicture::SpriteId(*fightMob), fightMob->MobColor);
    // Done after the model is tinted, since each label copies its renderer's current colour as the
    // one to return to.
    for (const auto& label : mobTakenDamageController)
        if (label) label->KeepDefaultColor();
    UpdateHealth();
}

void FightMobController::OnDestroy()
{
    if (hud) GameObject::Destroy(hud.get());
}

void FightMobController::UpdateHealth()
{
    const double health = BossHealth();
    if (MobHealthSlider) MobHealthSlider->SetValueWithoutNotify(static_cast<float>(health));
    if (healthText) healthText->text = LargeNumber::ToString(health);
}

double FightMobController::GetMobHealth()
{
    UpdateHealth();
    return BossHealth();
}

void FightMobController::ShowTakenDamage(double damage)
{
    if (!(MainCameraController::ActiveRoom == RoomType::Dungeon)) return;
    // One hit takes at most one label. When none is free, the shake and the sound still play.
    for (const auto& label : mobTakenDamageController)
        if (label && label->isFree) {
            label->Init(damage);
            break;
        }
    if (Container) Container->SetTrigger(kTakeDamageTrigger);
    AudioController::PlayOneShotByTypeUI(SoundType::getDamage, kDamageVolume, HapticType::LightImpact);
}
