#pragma once
#include "platform/Event.h"
#include "platform/Ref.h"
#include "ui/CanvasController.h"

#include <functional>

class Button;
class Image;
class MobSO;
class Text;

// The pop-up for a newly unlocked mob kind: its picture and family name, OK for one gem, or three
// gems for watching a rewarded advert.
class NewPopupCanvas : public CanvasController {
public:
    static constexpr float kRaiseVolume = 0.5f;
    static constexpr double kOkGems = 1;
    static constexpr double kAdvertGems = 3;
    static inline Ref<NewPopupCanvas> Instance;

    Ref<Image> image;
    Ref<Text> description;
    Ref<Button> okButton;
    Ref<Button> getx3Button;

    // Shows a rewarded advert and runs the reward once it is earned; without it the x3 offer is hidden.
    HandlerSlot<std::function<void()>> showRewardedAd;

    void InitializeNewPopup(const MobSO& mob);

protected:
    void Awake() override;

private:
    static void AddGems(double gems);
};
