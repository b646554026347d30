#pragma once
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"

class Slider;
class Text;

// The player read-out: gems, level, total experience and the bar of progress within the level.
class UserInfoController : public Component {
public:
    Ref<Text> UserGemsText;
    Ref<Text> UserLevelText;
    Ref<Text> UserExperienceText;
    Ref<Slider> ExperienceSlider;
    int maxExperienceCount = 100;

    void UpdateUI();
    // Progress within the current level: experience modulo maxExperienceCount.
    double CalculateUserLevel() const;

protected:
    void Start() override;

private:
    Subscription levelUp_;
    Subscription levelChange_;
    Subscription expAdded_;
};
