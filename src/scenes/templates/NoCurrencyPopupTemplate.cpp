/*
 * Puts one set of image layers in the middle of a standard panel, enough to show either a single
 * currency icon or a layered potion, and passes them to a NoCurrencyController. The controller
 * also receives the coin and gem sprites and a lookup for resource icons. Activation comes last,
 * once the fields are set.
 */
#include "scenes/templates/NoCurrencyPopupTemplate.h"

#include "platform/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "scenes/art/SpriteIds.h"
#include "scenes/templates/PanelTemplate.h"
#include "scenes/templates/UiElements.h"
#include "ui/NoCurrencyController.h"

NoCurrencyController& NoCurrencyPopupTemplate::Build(GameObject* parent, InterfaceLayer layer)
{
    PanelTemplate::Options options;
    options.layer = layer;
    options.windowSize = {480, 360};
    PanelTemplate::Parts parts = PanelTemplate::Build(parent, kName, options);
    GameObject& window = *parts.window;

    PanelTemplate::Title(window, "no_currency_title", 380, 60, 36, 56);

    auto& controller = parts.root->AddComponent<NoCurrencyController>();
    PanelTemplate::Wire(controller, parts);

    // Shared by all the icon layers, so they stack on one point 144 below the top of the 360-high
    // window. The largest, BG, spans 88 to 200, between the title's lower edge at 88 and the
    // description's upper edge near 206.
    const Vec2 iconAnchor{0.5f, 0.4f};
    controller.currencyImage =
        &UiElements::AddImage(UiElements::Box("currencyImage", window, iconAnchor, {96, 96}), "");
    controller.currencyImage->preserveAspect = true;
    controller.BG = &UiElements::AddImage(UiElements::Box("BG", window, iconAnchor, {112, 112}), SpriteIds::kSlot);
    controller.BG->type = Image::Type::Sliced;
    controller.WaterImage = &UiElements::AddImage(UiElements::Box("WaterImage", window, iconAnchor, {72, 72}), "");
    // The bottle in the middle of its colour, its buff in the corner, as on the potion's card.
    controller.BottleImage = &UiElements::AddImage(UiElements::Box("BottleImage", window, iconAnchor, {80, 80}), "");
    controller.BottleImage->preserveAspect = true;
    controller.BuffImage =
        &UiElements::AddImage(UiElements::Box("BuffImage", window, iconAnchor, {40, 40}, {44, -44}), "");
    controller.PotionImage =
        &UiElements::AddImage(UiElements::Box("PotionImage", window, iconAnchor, {96, 96}), SpriteIds::kSlot);
    controller.PotionImage->type = Image::Type::Sliced;
    // Alpha 90 of 255, about 35 percent, keeps this layer translucent.
    controller.PotionImage->color = Color::Rgb(255, 255, 255, 90);

    Text& description = UiElements::AddLabel(UiElements::Box("description", window, {0.5f, 0.66f}, {448, 64}), "", 26);
    description.outline = true;
    controller.description = &description;
    controller.coinsSprite = SpriteIds::kCoin;
    controller.gemsSprite = SpriteIds::kGem;
    // Captures nothing, so it can outlive this call without holding a dangling reference.
    controller.resourceIcon = [](ResourceType type) { return SpriteIds::ResourceIcon(type); };

    parts.root->SetActive(true);
    return controller;
}
