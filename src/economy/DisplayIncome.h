#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

#include <string>

class Animator;
class CanvasGroup;
class Image;
class Text;

// One pooled "+N" indicator. The owner takes the first free one and calls Enable; it returns itself to
// the pool once its rise-and-fade has run for showSeconds of game time.
class DisplayIncome : public Component {
public:
    static constexpr const char* kEnableTrigger = "Enable";
    static constexpr float kSoundVolume = 0.6f;

    bool isFree = true;
    Ref<Image> resourceImage;
    Ref<Text> incomeText;
    float showSeconds = 1.0f; // the length of the "Enable" animation

    void Init(const std::string& sprite);
    // The coin read-out shows every payout and leaves the sound out: once a second would be too much.
    void Enable(double count, bool playSound = true);
    void Disable();

    const Ref<CanvasGroup>& canvasGroup() const { return canvasGroup_; }

protected:
    void Awake() override;

private:
    Task ReturnToPool();

    Ref<Animator> animator_;
    Ref<CanvasGroup> canvasGroup_;
    TaskHandle returning_;
};
