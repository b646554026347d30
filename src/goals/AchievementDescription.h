#pragma once
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"

#include <functional>

class Button;
class GameObject;
class Image;
class Text;
struct AchievementElement;

// The description panel of a map node: its picture and text and, while its reward waits, the plain
// claim (1 gem) and the advert claim (1 gem three times, then the plain claim: 4 gems). Each pays once.
class AchievementDescription : public Component {
public:
    static constexpr double kRewardGems = 1;
    static constexpr int kAdvertRepeats = 3;
    static constexpr float kMobPictureScale = 1.6f;

    Ref<GameObject> _rewardContainer;
    Ref<Button> _getRewardButton;
    Ref<Button> _getRewardX3Button;
    Ref<Image> image;
    Ref<Text> description;
    bool isEnabled = false;
    // Shows a rewarded advert and runs the reward once it is earned; unset, the advert claim is hidden.
    HandlerSlot<std::function<void()>> showRewardedAd;
    // Whether adverts can be shown now (they start with the end of the tutorial); unset, they can. While
    // they cannot, the advert claim is hidden.
    std::function<bool()> advertsOn;

    void Open(const AchievementElement& element);
    void GetReward(int achievementIndex);
    void GetRewardX3(int achievementIndex);
    void Close();
    bool AdvertPending() const { return advertPending_; }

protected:
    void Awake() override;

private:
    void SetClaimsInteractable(bool interactable);
    bool advertPending_ = false;
};
