#include "scenes/templates/UserInfoTemplate.h"

#include "economy/UserInfoController.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "scenes/art/SpriteIds.h"
#include "scenes/templates/UiElements.h"

UserInfoController& UserInfoTemplate::Build(GameObject& parent)
{
    GameObject& root = UiElements::Box(kName, parent, {1, 0}, {240, 84}, {-126, 50});
    UiElements::AddImage(root, SpriteIds::kPanelInset).type = Image::Type::Sliced;
    auto& info = root.AddComponent<UserInfoController>();

    UiElements::AddImage(UiElements::Box("GemIcon", root, {0, 0}, {28, 28}, {26, 24}), SpriteIds::kGem);
    Text& gems = UiElements::AddLabel(UiElements::Box("UserGemsText", root, {0, 0}, {80, 32}, {84, 24}), "", 26);
    gems.alignment = TextAnchor::MiddleLeft;
    gems.bold = true;
    gems.outline = true;
    info.UserGemsText = &gems;

    UiElements::AddImage(UiElements::Box("LevelIcon", root, {0, 0}, {28, 28}, {150, 24}), SpriteIds::kStar);
    Text& level = UiElements::AddLabel(UiElements::Box("UserLevelText", root, {0, 0}, {60, 32}, {196, 24}), "", 26);
    level.alignment = TextAnchor::MiddleLeft;
    level.bold = true;
    level.outline = true;
    info.UserLevelText = &level;

    GameObject& bar = UiElements::Box("ExperienceSlider", root, {0, 0}, {216, 22}, {120, 62});
    Slider& slider = bar.AddComponent<Slider>();
    slider.fillSprite = SpriteIds::kBarFill;
    info.ExperienceSlider = &slider;
    Text& experience =
        UiElements::AddLabel(UiElements::Box("UserExperienceText", bar, {0.5f, 0.5f}, {216, 20}), "", 16);
    experience.outline = true;
    info.UserExperienceText = &experience;
    return info;
}
