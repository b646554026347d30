/*
 * Ties the static event slots to the life of the one registered tutorial: Notify fires them only
 * while it exists, and disabling or destroying it empties them.
 */
#include "tutorial/TutorialManager.h"

#include "platform/GameObject.h"
#include "platform/SceneSingleton.h"

void TutorialManager::Notify(Event<>& slot)
{
    if (Instance && slot.HasListeners()) slot.Raise();
}

void TutorialManager::ClearSlots()
{
    // The slots are static and outlive the scene, so a slot missing from this list would keep its
    // old handlers.
    for (Event<>* slot : {&OnMobMerge, &OnMobToSpawner, &OnMobToTransition, &OnMobToFighting, &OnDamageMob, &OnKillMob,
                          &OnGiveFreePotion, &OnPotionUsed, &OnSkipFirstStep, &OnSkipLastStep})
        slot->Clear();
}

void TutorialManager::NextStepTutorial() {}

void TutorialManager::Awake()
{
    if (!RegisterSceneSingleton(Instance, this, DuplicateRemoval::Object)) return;
}

void TutorialManager::OnDisable()
{
    Retire();
}

void TutorialManager::OnDestroy()
{
    // After OnDisable has retired this object, Instance no longer matches and this call does
    // nothing.
    Retire();
}

void TutorialManager::Retire()
{
    // A duplicate that removes itself must not silence the live tutorial.
    if (Instance.get() != this) return;
    ClearSlots();
    Instance.reset();
}
