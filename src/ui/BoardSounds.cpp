/*
 * Ties each board event it subscribes to with a sound, a volume and a haptic pulse. Nothing is
 * heard until Listen has run. The handlers capture nothing and go through the static entry point
 * of AudioController, so they hold no pointer to this object or its owner.
 */
#include "ui/BoardSounds.h"

#include "board/BoardEvents.h"
#include "ui/AudioController.h"

void BoardSounds::Listen()
{
    spawned_ = BoardEvents::spawned.Subscribe(
        [] { AudioController::PlayOneShotByTypeUI(SoundType::spawn, kSpawnVolume, HapticType::RigidImpact); });
    merged_ = BoardEvents::mergeLanded.Subscribe(
        [] { AudioController::PlayOneShotByTypeUI(SoundType::merge, kMergeVolume, HapticType::Selection); });
    placed_ = BoardEvents::placed.Subscribe(
        [] { AudioController::PlayOneShotByTypeUI(SoundType::move, kMoveVolume, HapticType::LightImpact); });
    sold_ = BoardEvents::sold.Subscribe(
        [] { AudioController::PlayOneShotByTypeUI(SoundType::sell, kSellVolume, HapticType::Selection); });
    struck_ = BoardEvents::struck.Subscribe(
        [] { AudioController::PlayOneShotByTypeUI(SoundType::attack, kAttackVolume, HapticType::LightImpact); });
}
