/*
 * Builds the panel's fixed layout under one stretched root and returns the controller placed on
 * that root. The parts whose content changes start with empty text and are handed to the
 * controller by pointer, so the controller must not use them after the hierarchy is gone.
 */
#include "scenes/templates/UserInfoTemplate.h"

#include "economy/UserInfoController.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/art/SpriteIds.h"
#include "scenes/templates/UiElements.h"

namespace {
constexpr float kPad = 8;
constexpr float kStar = 44;
constexpr float kBarTop = 52;
constexpr float kBarHeight = 24;
} // namespace

UserInfoController& UserInfoTemplate::Build(GameObject& parent)
{
    GameObject& root = UiElements::Stretch(kName, parent);
    UiElements::AddImage(root, SpriteIds::kPanelInset).type = Image::Type::Sliced;
    auto& info = root.AddComponent<UserInfoController>();

    UiElements::Icon("GemIcon", root, SpriteIds::kGem, {0, 0}, {34, 34}, {kPad + 17, 27});
    // Half the width is added to the left edge to get the centre: 8 + 40 + 42 = 90, so the text
    // spans 48 to 132 and starts 6 units after the gem.
    Text& gems =
        UiElements::Label("UserGemsText", root, "", 30, {0, 0}, {84, 40}, {kPad + 40 + 42, 27}, TextAnchor::MiddleLeft);
    gems.bold = true;
    gems.minFontSize = 12;
    info.UserGemsText = &gems;

    // The level sits on a star at the right end.
    Image& star =
        UiElements::Icon("LevelIcon", root, SpriteIds::kStar, {1, 0}, {kStar, kStar}, {-kPad - kStar / 2, 26});
    // As a child of the star, the number stays centred on it wherever the star is anchored.
    Text& level = UiElements::Label("UserLevelText", star.gameObject(), "", 20, {0.5f, 0.5f}, {kStar - 10, 24}, {0, 2},
                                    TextAnchor::MiddleCenter);
    level.bold = true;
    info.UserLevelText = &level;
    UiElements::Label("LevelTitle", root, "level_title", 18, {1, 0}, {70, 24}, {-kPad - kStar - 40, 27},
                      TextAnchor::MiddleRight);

    UiElements::Icon("ExperienceIcon", root, SpriteIds::kXp, {0, 0}, {22, 22}, {kPad + 11, kBarTop + kBarHeight / 2});
    GameObject& bar = UiElements::Box("ExperienceSlider", root, {0, 0}, {0, 0});
    auto* rect = bar.GetComponent<RectTransform>();
    // Moving only the right anchor to the far side makes the bar stretch with the panel. The
    // offsets then act as insets: in a panel 300 wide the bar runs from 36 to 292.
    rect->anchorMax = {1, 0};
    rect->offsetMin = {kPad + 28, kBarTop};
    rect->offsetMax = {-kPad, kBarTop + kBarHeight};
    UiElements::AddImage(bar, SpriteIds::kBarBack).type = Image::Type::Sliced;
    Slider& slider = bar.AddComponent<Slider>();
    slider.fillColor = Color::Rgb(160, 230, 70);
    info.ExperienceSlider = &slider;
    Text& experience = UiElements::AddLabel(UiElements::Stretch("UserExperienceText", bar), "", 16);
    experience.outline = true;
    experience.bold = true;
    info.UserExperienceText = &experience;
    return info;
}
