#include "scenes/templates/FightMobTemplate.h"

#include "board/MobController.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rooms/dungeon/FightMobController.h"
#include "rooms/dungeon/MobTakenDamageController.h"
#include "scenes/art/SpriteIds.h"
#include "scenes/templates/MobModelTemplate.h"
#include "scenes/templates/UiElements.h"
#include "scenes/world/WorldAnchor.h"
#include "scenes/world/WorldLayout.h"

#include <string>

namespace {
constexpr Vec2 kBarSize{250, FightMobTemplate::kBarHeight};
constexpr Vec2 kLabelSize{200, 44};
constexpr Color kLabelColor = Color::Rgb(255, 96, 80);
constexpr float kLabelSpread = 34;

// A box of the controls kept over the boss, `lift` reference pixels above its feet.
GameObject& OverBoss(const std::string& name, GameObject& hud, GameObject& boss, Vec2 size, float lift)
{
    GameObject& object = UiElements::Box(name, hud, {0, 0}, size);
    auto& anchor = object.AddComponent<WorldAnchor>();
    anchor.target = &boss;
    anchor.size = size;
    anchor.offset = {0, -lift};
    anchor.Place();
    return object;
}
} // namespace

FightMobController& FightMobTemplate::Build(GameObject& container, GameObject& hud, const Tuning& tuning)
{
    GameObject& object = GameObject::Create(kName, &container);
    object.SetActive(false);
    object.transform.localScale = {tuning.bossScale, tuning.bossScale, 1};
    auto& view = object.AddComponent<FightMobController>();
    view.model = &MobModelTemplate::Build(object);
    const float headPixels = BarLift(tuning.bossScale) - 6;
    GameObject& bar = OverBoss("FightMobHud", hud, object, kBarSize, BarLift(tuning.bossScale));
    view.hud = &bar;
    UiElements::AddImage(bar, SpriteIds::kBarBack).type = Image::Type::Sliced;
    Slider& slider = bar.AddComponent<Slider>();
    slider.fillColor = Color::Rgb(220, 60, 50);
    view.MobHealthSlider = &slider;
    UiElements::Icon("HeartIcon", bar, SpriteIds::kHeart, {0, 0.5f}, {30, 30});
    Text& health = UiElements::AddLabel(UiElements::Stretch("healthText", bar), "", 20);
    health.bold = true;
    health.outline = true;
    view.healthText = &health;

    for (int i = 0; i < tuning.labels; ++i) {
        GameObject& labelObject =
            OverBoss("DamageLabel:" + std::to_string(i), bar, object, kLabelSize, headPixels * 0.55f);
        // Side by side a little, so labels of hits close together do not cover each other.
        labelObject.GetComponent<WorldAnchor>()->offset.x = static_cast<float>(i % 3 - 1) * kLabelSpread;
        // Labels live in the bar's object so they go with the boss; they keep their own place.
        auto& label = labelObject.AddComponent<MobTakenDamageController>();
        Text& text = UiElements::AddLabel(labelObject, "", 30);
        text.bold = true;
        text.outline = true;
        text.color = kLabelColor;
        label.takenDamageText = &text;
        label.textColor = Color::Rgb(255, 120, 120);
        label.mobRenderer = view.model->material;
        label.animator = &labelObject.AddComponent<Animator>();
        DungeonClips::AddLabel(*label.animator, label, labelObject, &text, tuning.label);
        view.mobTakenDamageController.emplace_back(&label);
    }
    object.SetActive(true);
    // Awake has read the boss's colour; hidden until the first hit.
    for (const auto& label : view.mobTakenDamageController) label->DisableSelf();
    view.model->IdleAnim();
    return view;
}

float FightMobTemplate::BarLift(float bossScale)
{
    // Over the head: the figures fill about three quarters of their picture, which stands a little above
    // the feet; then scaled.
    return (MobModelTemplate::kStandLift + 0.78f * MobModelTemplate::kBodySize) * bossScale *
               WorldLayout::kReferencePixelsPerUnit +
           6;
}
