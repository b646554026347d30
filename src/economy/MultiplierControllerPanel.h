#pragma once
#include "core/Enums.h"
#include "platform/Component.h"
#include "platform/Ref.h"

#include <functional>

class GameObject;
class Text;

// The timer of one potion kind. For the six doubling kinds a use switches the factor in the player's
// buffs to 2 until the boost's end time, and a use while it runs pushes that end time one full duration
// further; the read-out shows the whole seconds left, derived from the end time, so the two never drift.
// The end time outlives the scene (RunCarryOver), so a rebuilt scene's panel runs the boost on to it.
// For the two instant kinds a use runs the effect at once.
class MultiplierControllerPanel : public Component {
public:
    static constexpr const char* kNoSuchBuff = "NO SUCH TYPE OF BUFF!";
    static constexpr const char* kActiveBoost = "Active turbo boost in work! Saved value: {0}";
    static constexpr const char* kStartingBoost = "Starting turbo boost. Seconds to work: {0}";
    // Whether the potion is a boost that runs for a time (and has a read-out), not one that acts once.
    static bool IsTimed(PotionType type);

    Ref<Text> remainTimeText;
    PotionType boostType = PotionType::None;
    // Shown while a boost runs (the main screen's read-out of it); optional.
    GameObject* runningView = nullptr;

    // Chosen when the panel starts. actionStart switches the factor on or performs the instant effect and
    // says whether it ran; actionStop, empty for the instant kinds, switches the factor off.
    std::function<bool()> actionStart;
    std::function<void()> actionStop;

    // Starts or extends the boost; false (and nothing changes) when this panel has no effect to run.
    bool ActivateBoost(PotionType potion);
    bool IsRunning() const { return IsTaskRunning(stopBoostAction); }
    // Seconds left of the running boost; 0 when idle.
    float savedTurboBoost() const;

protected:
    void Start() override;

private:
    Task Countdown();
    // Picks up a boost of this kind that was running when the scene was built again; a factor left at 2
    // without one goes back to 1.
    void ResumeCarriedBoost();
    void ShowRemaining();
    void ChooseActions();

    TaskHandle stopBoostAction; // the expiry, which also keeps the read-out current
    double endTime = 0;         // game time at which the running boost ends
};
