#pragma once
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"

#include <string>

class Slider;
struct UserLevel;
class Text;

// The player read-out: gems, level, experience toward the next level ("215 / 300") and the bar of progress
// within the level.
class UserInfoController : public Component {
public:
    Ref<Text> UserGemsText;
    Ref<Text> UserLevelText;
    Ref<Text> UserExperienceText;
    Ref<Slider> ExperienceSlider;
    int maxExperienceCount = 100;

    void UpdateUI();
    // Experience so far over the experience at which the next level starts.
    static std::string ExperienceText(const UserLevel& level);
    // Progress within the current level: experience modulo maxExperienceCount.
    double CalculateUserLevel() const;

protected:
    void Start() override;

private:
    Subscription levelUp_;
    Subscription levelChange_;
    Subscription expAdded_;
};
