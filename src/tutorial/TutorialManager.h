#pragma once
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"

// The first-run guide. The board, the dungeon and the pop-ups report the player's actions through the
// static slots below; a slot is fired only while a tutorial object exists and the slot holds a handler,
// so without a tutorial every notifier stays silent.
class TutorialManager : public Component {
public:
    static inline Ref<TutorialManager> Instance;

    static inline Event<> OnMobMerge;
    static inline Event<> OnMobToSpawner;
    static inline Event<> OnMobToTransition;
    static inline Event<> OnMobToFighting;
    static inline Event<> OnDamageMob;
    static inline Event<> OnKillMob;
    static inline Event<> OnGiveFreePotion;
    static inline Event<> OnPotionUsed;
    static inline Event<> OnSkipFirstStep;
    static inline Event<> OnSkipLastStep;

    // What every notifier does: fire the slot if a tutorial is live and the slot holds a handler.
    static void Notify(Event<>& slot);
    static void ClearSlots();

    // One step on. The steps themselves come with the tutorial's panels; until then it moves nothing.
    void NextStepTutorial();

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Retire();
};
