#include "scenes/templates/UpgradeElementTemplate.h"

#include "core/EnumExtensions.h"
#include "economy/UpgradeElement.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/DisabledButtonSprite.h"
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
constexpr float kPlateHeight = 50;

// A box `width` wide whose left edge stands `left` from the parent's left edge (from its right edge when
// `fromRight`), spanning `top` to `bottom` of a parent drawn `height` high. The span is kept as a share
// of the parent's height, so the row still holds together when a short screen makes it lower.
GameObject& Part(const std::string& name, GameObject& parent, float left, float width, float top, float bottom,
                 float height = UpgradeElementTemplate::kRowHeight, bool fromRight = false)
{
    GameObject& object = UiElements::Box(name, parent, {0, 0}, {0, 0});
    auto* rect = object.GetComponent<RectTransform>();
    const float x = fromRight ? 1.0f : 0.0f;
    rect->anchorMin = {x, top / height};
    rect->anchorMax = {x, bottom / height};
    rect->offsetMin = {left, 0};
    rect->offsetMax = {left + width, 0};
    return object;
}

Text& Label(GameObject& box, int fontSize, TextAnchor alignment)
{
    Text& text = UiElements::AddLabel(box, "", fontSize);
    text.alignment = alignment;
    text.outline = true;
    return text;
}

Image& Picture(GameObject& box, const std::string& sprite)
{
    Image& image = UiElements::AddImage(box, sprite);
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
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
        {"upgrade_mining_cell", SpriteIds::kCellMining},
        {"upgrade_offline_coins", SpriteIds::kClock},
        {"upgrade_offline_gems", SpriteIds::kClock},
        {"upgrade_income", SpriteIds::kCoin},
        {"upgrade_damage", SpriteIds::kSword},
    };
    if (auto it = kPictures.find(catalogueName); it != kPictures.end()) return it->second;
    // Family pictures are mob ids: "SlimeFirst" is drawn as "mob/SlimeFirst".
    for (MobType family : ArtNames::Families())
        for (MobTier tier : ArtNames::kTiers)
            if (ArtNames::Family(family) + ArtNames::Tier(tier) == catalogueName) return SpriteIds::Mob(family, tier);
    return catalogueName;
}

UpgradeElement& UpgradeElementTemplate::Build(GameObject& container, const UpgradeSO& item)
{
    // Stacked in the order made; a VerticalStack on the container may lay them out again to fit.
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
    element._upgradeImage = &Picture(Part("_upgradeImage", row, 10, kPicture - 4, 8, 52), "");
    GameObject& mobTitle = Part("_mobTitleContainer", row, 8, kPicture, 6, 54);
    Image& slot = UiElements::AddImage(mobTitle, SpriteIds::kSlot);
    slot.type = Image::Type::Sliced;
    slot.raycastTarget = false;
    element._mobTitleContainer = &mobTitle;
    GameObject& mob = UiElements::Stretch("_mobTitleImage", mobTitle);
    mob.GetComponent<RectTransform>()->SetStretch(4, 4, 4, 4);
    element._mobTitleImage = &Picture(mob, "");
    element._additionalImage = &Picture(Part("_additionalImage", row, kPicture - 16, 24, 32, 56), "");

    // Middle: title, description, and the level bar with its count beside it.
    element._titleName = &Label(Part("_titleName", row, kMiddleLeft, kMiddleWidth, 3, 27), 20, TextAnchor::MiddleLeft);
    element._titleName->bold = true;
    element._titleName->minFontSize = 12;
    element._description =
        &Label(Part("_description", row, kMiddleLeft, kMiddleWidth, 26, 44), 14, TextAnchor::MiddleLeft);
    element._description->color = Color::Rgb(215, 215, 215);
    element._description->minFontSize = 9;
    GameObject& bar = Part("_progressSlider", row, kMiddleLeft, kBarWidth, 47, 55);
    UiElements::AddImage(bar, SpriteIds::kBarBack).type = Image::Type::Sliced;
    Slider& slider = bar.AddComponent<Slider>();
    // A plain fill: a sprite would be cut from its left edge and show only its dark rim at low levels.
    slider.fillColor = Color::Rgb(120, 220, 90);
    slider.minValue = 0;
    element._progressSlider = &slider;
    element._maxUpgradesInfo =
        &Label(Part("_maxUpgradesInfo", row, kMiddleLeft + kBarWidth + 4, 58, 43, 59), 14, TextAnchor::MiddleCenter);

    // Right: the buy plate with the level and the price beside a coin; it greys out with the button.
    GameObject& plate = Part("BuyPlate", row, -6 - kPlateWidth, kPlateWidth, 5, 55, kRowHeight, true);
    Image& plateImage = UiElements::AddImage(plate, SpriteIds::kButton);
    plateImage.type = Image::Type::Sliced;
    plateImage.slicePixelSize = 1.5f;
    Button& button = row.AddComponent<Button>();
    button.targetGraphic = &plateImage;
    button.disabledColor = Color::White(); // the grey plate says it already
    auto& look = plate.AddComponent<DisabledButtonSprite>();
    look.button = &button;
    look.picture = &plateImage;
    look.normalSprite = SpriteIds::kButton;
    look.disabledSprite = SpriteIds::kButtonDisabled;
    element._button = &button;
    element._currentLevel =
        &Label(Part("_currentLevel", plate, 7, kPlateWidth - 14, 4, 24, kPlateHeight), 17, TextAnchor::MiddleCenter);
    element._currentLevel->bold = true;
    element._currencyImage = &Picture(Part("_currencyImage", plate, 12, 20, 25, 45, kPlateHeight), SpriteIds::kCoin);
    element._upgradePrice =
        &Label(Part("_upgradePrice", plate, 36, kPlateWidth - 46, 24, 46, kPlateHeight), 18, TextAnchor::MiddleLeft);
    element._upgradePrice->bold = true;
    element._upgradePrice->color = Color::Rgb(255, 236, 140);
    return element;
}
