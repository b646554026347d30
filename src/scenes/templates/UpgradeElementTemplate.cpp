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
constexpr float kPicture = 48;
constexpr float kMiddleLeft = 66;
constexpr float kMiddleWidth = 262;
constexpr float kBarWidth = 200;
constexpr float kPlateWidth = 160;

Text& Label(const std::string& name, GameObject& parent, Vec2 anchor, Vec2 size, Vec2 offset, int fontSize,
            TextAnchor alignment)
{
    return UiElements::Label(name, parent, "", fontSize, anchor, size, offset, alignment);
}

// A box of the middle column, `top` down from the row's top edge.
Vec2 Middle(float width, float top, float height)
{
    return {kMiddleLeft + width / 2, top + height / 2};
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
    background.slicePixelSize = 1.5f;

    auto& element = row.AddComponent<UpgradeElement>();
    element.spriteFor = &UpgradeElementTemplate::ArtSprite;

    // Picture: a plain icon, or a mob standing in a slot for the family upgrades, with the small
    // picture of what the upgrade raises at its corner.
    const Vec2 pictureAnchor{0, 0.5f};
    const Vec2 pictureOffset{8 + kPicture / 2, 0};
    element._upgradeImage =
        &UiElements::Icon("_upgradeImage", row, "", pictureAnchor, {kPicture - 4, kPicture - 4}, pictureOffset);
    GameObject& mobTitle =
        UiElements::Box("_mobTitleContainer", row, pictureAnchor, {kPicture, kPicture}, pictureOffset);
    Image& slot = UiElements::AddImage(mobTitle, SpriteIds::kSlot);
    slot.type = Image::Type::Sliced;
    slot.raycastTarget = false;
    element._mobTitleContainer = &mobTitle;
    element._mobTitleImage = &UiElements::Icon("_mobTitleImage", mobTitle, "", {0.5f, 0.5f}, {40, 40});
    element._additionalImage =
        &UiElements::Icon("_additionalImage", row, "", pictureAnchor, {24, 24}, {8 + kPicture - 4, 14});

    // Middle: title, description, and the level bar with its count beside it.
    element._titleName =
        &Label("_titleName", row, {0, 0}, {kMiddleWidth, 24}, Middle(kMiddleWidth, 3, 24), 20, TextAnchor::MiddleLeft);
    element._titleName->bold = true;
    element._titleName->minFontSize = 12;
    element._description = &Label("_description", row, {0, 0}, {kMiddleWidth, 18}, Middle(kMiddleWidth, 26, 18), 14,
                                  TextAnchor::MiddleLeft);
    element._description->color = Color::Rgb(215, 215, 215);
    element._description->minFontSize = 9;
    GameObject& bar = UiElements::Box("_progressSlider", row, {0, 0}, {kBarWidth, 8}, Middle(kBarWidth, 47, 8));
    UiElements::AddImage(bar, SpriteIds::kBarBack).type = Image::Type::Sliced;
    Slider& slider = bar.AddComponent<Slider>();
    // A plain fill: a sprite would be cut from its left edge and show only its dark rim at low levels.
    slider.fillColor = Color::Rgb(120, 220, 90);
    slider.minValue = 0;
    element._progressSlider = &slider;
    element._maxUpgradesInfo = &Label("_maxUpgradesInfo", row, {0, 0}, {58, 16}, {kMiddleLeft + kBarWidth + 4 + 29, 51},
                                      14, TextAnchor::MiddleCenter);

    // Right: the buy plate with the level and the price beside a coin; it greys out with the button.
    GameObject& plate =
        UiElements::Box("BuyPlate", row, {1, 0.5f}, {kPlateWidth, kRowHeight - 10}, {-6 - kPlateWidth / 2, 0});
    Image& plateImage = UiElements::AddImage(plate, SpriteIds::kButton);
    plateImage.type = Image::Type::Sliced;
    plateImage.slicePixelSize = 1.5f;
    Button& button = row.AddComponent<Button>();
    button.targetGraphic = &plateImage;
    element._button = &button;
    element._currentLevel =
        &Label("_currentLevel", plate, {0.5f, 0}, {kPlateWidth - 14, 20}, {0, 14}, 17, TextAnchor::MiddleCenter);
    element._currentLevel->bold = true;
    element._currencyImage = &UiElements::Icon("_currencyImage", plate, SpriteIds::kCoin, {0, 0}, {20, 20}, {22, 35});
    element._upgradePrice = &Label("_upgradePrice", plate, {0, 0}, {kPlateWidth - 46, 22},
                                   {36 + (kPlateWidth - 46) / 2, 35}, 18, TextAnchor::MiddleLeft);
    element._upgradePrice->bold = true;
    element._upgradePrice->color = Color::Rgb(255, 236, 140);
    return element;
}
