#include "scenes/templates/UpgradeElementTemplate.h"

#include "core/EnumExtensions.h"
#include "economy/UpgradeElement.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "scenes/art/ArtNames.h"
#include "scenes/art/SpriteIds.h"
#include "scenes/templates/UiElements.h"

#include <map>

namespace {
Text& Label(const std::string& name, GameObject& parent, Vec2 anchor, Vec2 size, Vec2 offset, int fontSize,
            TextAnchor alignment)
{
    Text& text = UiElements::AddLabel(UiElements::Box(name, parent, anchor, size, offset), "", fontSize);
    text.alignment = alignment;
    text.outline = true;
    return text;
}
} // namespace

std::string UpgradeElementTemplate::RowName(const UpgradeSO& item)
{
    return "UpgradeElement:" + std::string(EnumExtensions::GetName(item.UpgradeType)) + ":" +
           std::string(EnumExtensions::GetName(item.MobType));
}

std::string UpgradeElementTemplate::ArtSprite(const std::string& catalogueName)
{
    static const std::map<std::string, std::string> kPictures{
        {"upgrade_mob_cell", SpriteIds::kCellBoard},
        {"upgrade_spawner_cell", SpriteIds::kCellSpawner},
        {"upgrade_fight_cell", SpriteIds::kCellFighting},
        {"upgrade_offline_coins", SpriteIds::kClock},
        {"upgrade_offline_gems", SpriteIds::kClock},
        {"upgrade_income", SpriteIds::kCoin},
        {"upgrade_damage", SpriteIds::kSword},
    };
    if (auto it = kPictures.find(catalogueName); it != kPictures.end()) return it->second;
    // Family pictures are mob ids: "SlimeFirst" is drawn as "mob/SlimeFirst".
    for (MobType family : ArtNames::kFamilies)
        for (MobTier tier : ArtNames::kTiers)
            if (ArtNames::Family(family) + ArtNames::Tier(tier) == catalogueName) return SpriteIds::Mob(family, tier);
    return catalogueName;
}

UpgradeElement& UpgradeElementTemplate::Build(GameObject& container, const UpgradeSO& item)
{
    const float top = static_cast<float>(container.children().size()) * (kRowHeight + kRowGap);
    GameObject& row =
        UiElements::Box(RowName(item), container, {0.5f, 0}, {kRowWidth, kRowHeight}, {0, top + kRowHeight / 2});
    Image& background = UiElements::AddImage(row, SpriteIds::kPanelInset);
    background.type = Image::Type::Sliced;
    Button& button = row.AddComponent<Button>();
    button.targetGraphic = &background;

    auto& element = row.AddComponent<UpgradeElement>();
    element._button = &button;
    element.spriteFor = &UpgradeElementTemplate::ArtSprite;

    // Picture: a plain icon, or a mob standing in a slot for the family upgrades.
    const Vec2 pictureAnchor{0, 0.5f};
    const Vec2 pictureOffset{30, 0};
    Image& picture =
        UiElements::AddImage(UiElements::Box("_upgradeImage", row, pictureAnchor, {44, 44}, pictureOffset), "");
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    element._upgradeImage = &picture;
    GameObject& mobTitle = UiElements::Box("_mobTitleContainer", row, pictureAnchor, {48, 48}, pictureOffset);
    Image& slot = UiElements::AddImage(mobTitle, SpriteIds::kSlot);
    slot.type = Image::Type::Sliced;
    slot.raycastTarget = false;
    Image& mob = UiElements::AddImage(UiElements::Box("_mobTitleImage", mobTitle, {0.5f, 0.5f}, {40, 40}), "");
    mob.preserveAspect = true;
    mob.raycastTarget = false;
    element._mobTitleContainer = &mobTitle;
    element._mobTitleImage = &mob;
    Image& additional =
        UiElements::AddImage(UiElements::Box("_additionalImage", row, pictureAnchor, {22, 22}, {46, 14}), "");
    additional.preserveAspect = true;
    additional.raycastTarget = false;
    element._additionalImage = &additional;

    // Middle: title, description and the level bar with its count.
    element._titleName = &Label("_titleName", row, {0, 0}, {250, 22}, {187, 13}, 20, TextAnchor::MiddleLeft);
    element._titleName->bold = true;
    element._description = &Label("_description", row, {0, 0}, {250, 16}, {187, 31}, 14, TextAnchor::MiddleLeft);
    GameObject& bar = UiElements::Box("_progressSlider", row, {0, 0}, {250, 10}, {187, 47});
    Slider& slider = bar.AddComponent<Slider>();
    slider.fillSprite = SpriteIds::kBarFill;
    slider.minValue = 0;
    element._progressSlider = &slider;
    element._maxUpgradesInfo =
        &Label("_maxUpgradesInfo", bar, {0.5f, 0.5f}, {250, 12}, {}, 11, TextAnchor::MiddleCenter);

    // Right: the level and the price with its coin.
    element._currentLevel = &Label("_currentLevel", row, {1, 0}, {150, 22}, {-85, 15}, 18, TextAnchor::MiddleCenter);
    Image& coin =
        UiElements::AddImage(UiElements::Box("_currencyImage", row, {1, 0}, {20, 20}, {-140, 38}), SpriteIds::kCoin);
    coin.raycastTarget = false;
    element._currencyImage = &coin;
    element._upgradePrice = &Label("_upgradePrice", row, {1, 0}, {110, 22}, {-70, 38}, 18, TextAnchor::MiddleCenter);
    return element;
}
