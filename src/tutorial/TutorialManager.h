#pragma once
#include "board/BoardCover.h"
#include "goals/AchievementElement.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/ScopedStatic.h"

#include <string>
#include <vector>

class Button;
class TutorialObject;

// The first-run guide: one step panel at a time over the normal game. It hears the player's actions in
// the events of the board, the dungeon and the new-mob pop-up, from the moment it is made, and passes
// each to one of the static slots below; a slot is fired only while this is the tutorial in play and the
// slot holds a handler. Every advance moves exactly one step, whatever its source.
class TutorialManager : public Component {
public:
    static constexpr const char* kCompleteEvent = "user_complete_tutorial";
    static constexpr const char* kFirstBossId = "SlimeFirst";
    static constexpr double kFirstBossHealth = 100;
    static constexpr double kExperienceGrant = 100;
    static constexpr int kEndAchievement = AchievementsConsts::TUTORIAL_PASSED;
    static constexpr double kOfflineCoinsCap = 100;
    // The step that ends with the mob on the strip shows it; the first one in the dungeon hides it again.
    static constexpr int kStripFirstStep = 5;
    static constexpr int kFirstDungeonStep = 8;
    static constexpr double kOfflineGemsCap = 0;
    // A tap that leaves the first boss this much health or less brings the free potion's step.
    static constexpr double kFreePotionHealth = 100;

    static inline SceneScoped<Ref<TutorialManager>> Instance;

    static inline SceneScoped<Event<>> OnMobMerge;
    static inline SceneScoped<Event<>> OnMobToSpawner;
    static inline SceneScoped<Event<>> OnMobToTransition;
    static inline SceneScoped<Event<>> OnMobToFighting;
    static inline SceneScoped<Event<>> OnDamageMob;
    static inline SceneScoped<Event<>> OnKillMob;
    static inline SceneScoped<Event<>> OnGiveFreePotion;
    static inline SceneScoped<Event<>> OnPotionUsed;
    static inline SceneScoped<Event<>> OnSkipFirstStep;
    static inline SceneScoped<Event<>> OnSkipLastStep;

    // Scene content: index = step number.
    std::vector<Ref<TutorialObject>> tutorialObjects;
    int stepNumber = 0;
    Ref<Button> skipButton;
    // Where the completion event goes (the analytics backend); set by the scene.
    HandlerSlot<const std::string&> logEvent;

    TutorialManager();

    // What every notifier does: fire the slot if a tutorial is live and the slot holds a handler.
    static void Notify(Event<>& slot);
    static void ClearSlots();
    // A live tutorial over a record that has not finished it.
    static bool Running();

    void Init();
    void StartTutorial();
    void EndTutorial();
    // One step on: the grants of the step being left, then the next panel (or the end after the last).
    void NextStepTutorial();

    void MobMerge();
    void MobToSpawner();
    void MobToTransition();
    void MobToFighting();
    void DamageMob();
    void KillMob();
    void GiveFreePotion();
    void PotionUsed();
    void SkipFirstStep();
    void SkipLastStep();

    // 100 experience, the level-change hook, a save.
    void AddExp();
    void ShowTransition();
    void HideTransition();
    // For scene controls; nothing in the game calls them.
    void FirstStepSkip();
    void DestroySelf();

    bool HasEnded() const { return ended_; }
    // Whether the current step holds the board still (the step panels set it; a handled notification
    // holds it until the next panel starts). Lifted for good when the tutorial retires.
    void CoverBoard(bool covering);
    bool CoversBoard() const { return boardCover_.IsSet(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Arms `slot` with `handler` (replacing what it held when `replace`); the handler holds a weak
    // reference, so a removed tutorial never runs.
    void Arm(Event<>& slot, void (TutorialManager::*handler)(), bool replace);
    // What every handler does: empty its slot, end the current panel (one step on), input off, save.
    // Returns whether the tutorial still runs afterwards.
    bool HandleStep(Event<>& slot);
    TutorialObject* CurrentPanel() const;
    void ShowPanel(int step);
    void ResumeAt(int step);
    void GrantStepCells() const;
    void ShowEndAchievement() const;
    void Retire();

    // The events of the game it hears; see the constructor.
    void Hear(Event<>& source, Event<>& slot);

    bool ended_ = false;
    BoardCover boardCover_;
    std::vector<Subscription> heard_;
};
