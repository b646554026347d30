#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class Animator;
class SpriteRenderer;
class Text;

// One floating damage label of the boss. Its animation marks it busy and free, flashes the boss and
// hides it again; the boss view reuses the first free one.
class MobTakenDamageController : public Component {
public:
    static constexpr const char* kTakeDamageTrigger = "takeDamage";
    static constexpr float kAttackVolume = 0.2f;

    Ref<Text> takenDamageText;
    // The colour the boss flashes when hit.
    Color textColor = Color::Rgb(255, 90, 90);
    Ref<SpriteRenderer> mobRenderer;
    Ref<Animator> animator;
    Color defaultColor = Color::White();
    bool isFree = true;

    void Init(double damage);
    // The boss's colour now becomes the one it returns to after a flash. The label does this when it
    // starts, unless the boss view did it first (a label woken mid-flash would keep the flash colour).
    void KeepDefaultColor();

    // Called by the label's animation.
    void setBusy() { isFree = false; }
    void setFree() { isFree = true; }
    void SetDamageColor();
    void SetNormalColor();
    void DisableSelf();

protected:
    void Awake() override;

private:
    bool defaultKept_ = false;
};
