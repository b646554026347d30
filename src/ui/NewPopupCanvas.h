#pragma once
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/ScopedStatic.h"
#include "ui/CanvasController.h"

#include <functional>

class Button;
class Image;
class MobSO;
class Text;

// The pop-up for a newly unlocked mob kind: its picture and family name, OK for one gem, or three
// gems for watching a rewarded advert. Closing it any other way (a tap beside the box) pays what OK
// pays, and after the tutorial a pause, resume or autosave save while it is open carries that gem: the
// reward it shows is never lost. The advert then brings the total to three.
class NewPopupCanvas : public CanvasController {
public:
    static constexpr float kRaiseVolume = 0.5f;
    static constexpr double kOkGems = 1;
    static constexpr double kAdvertGems = 3;
    static inline SceneScoped<Ref<NewPopupCanvas>> Instance;
    // The OK button was pressed, after its gem was paid (the tutorial's skip steps listen).
    static inline SceneScoped<Event<>> onOkPressed;

    Ref<Image> image;
    Ref<Text> description;
    Ref<Button> okButton;
    Ref<Button> getx3Button;

    // Shows a rewarded advert and runs the reward once it is earned; without it the x3 offer is hidden.
    HandlerSlot<std::function<void()>> showRewardedAd;

    void InitializeNewPopup(const MobSO& mob);
    void Close() override;

protected:
    void Awake() override;

private:
    static void AddGems(double gems, bool save = true);
    // Pays the OK gem when it is still owed.
    void PayOkGem(bool save = true);

    bool okGemOwed_ = false;
    Subscription checkpoint_;
};
