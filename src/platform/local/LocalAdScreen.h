#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

#include <functional>
#include <string>

class Text;

// The desktop's full-screen advert: the unit's name and a countdown in real time. `finished` runs once,
// when the countdown has run out; `closed` when the close button is pressed, which it can be from the
// first frame. The screen removes itself once closed.
class LocalAdScreen : public Component {
public:
    static constexpr const char* kName = "AdScreen";
    static constexpr const char* kCloseButtonName = "AdCloseButton";
    static constexpr const char* kCountdownName = "AdCountdown";

    struct Texts {
        std::string title;    // "Test advert"
        std::string rewardIn; // "{0}" stands for the seconds left
        std::string rewardEarned;
        std::string close;
    };

    // Builds the screen in its own canvas, kept across scene changes.
    static LocalAdScreen& Show(const std::string& unitId, double seconds, int sortingOrder, const Texts& texts,
                               std::function<void()> finished, std::function<void()> closed);

    double remainingSeconds() const { return remaining_; }
    bool hasFinished() const { return finishedOnce_; }
    void Close();

protected:
    void Update() override;

private:
    void ShowCountdown();

    Texts texts_;
    double remaining_ = 0;
    bool finishedOnce_ = false;
    bool closedOnce_ = false;
    std::function<void()> finished_;
    std::function<void()> closed_;
    Ref<Text> countdown_;
};
