/*
 * Builds the potions menu and the buttons of its grid. Build places an empty container in the
 * window and gives its DisplayPotionsController the BuildButton function as a factory. Each call
 * of that function adds one button to the container and picks its potion kind and grid cell from
 * the number of children already there. The root is activated after the display and the controller
 * are wired.
 */
#include "scenes/templates/PotionsPanelTemplate.h"

#include "core/EnumExtensions.h"
#include "economy/MultiplierControllerPanel.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "rooms/crafting/DisplayPotionsController.h"
#include "rooms/crafting/PotionButton.h"
#include "rooms/crafting/PotionsController.h"
#include "rooms/crafting/PotionsDatabase.h"
#include "scenes/art/SpriteIds.h"
#include "scenes/templates/PanelTemplate.h"
#include "scenes/templates/UiElements.h"
#include "ui/LocalizationService.h"

#include <string>

namespace {
constexpr Vec2 kButtonSize{220, 104};
constexpr Vec2 kGap{12, 10};
// Four rows take 4 * 104 + 3 * 10 = 446, so they end 556 below the window's top; the close button
// starts at 596.
constexpr float kGridTop = 110;
} // namespace

PotionButton& PotionsPanelTemplate::BuildButton(GameObject& container)
{
    // Must be read before the Box below adds a child. The container may hold nothing but these
    // buttons, since any other child would shift both the kind and the cell.
    const int index = static_cast<int>(container.children().size());
    const auto* catalogue = PotionsDatabase::Instance().get();
    // With no catalogue, or with more buttons than entries, the button is still built, as
    // PotionType::None.
    const PotionType type = catalogue && index < static_cast<int>(catalogue->PotionSO.size())
                                ? catalogue->PotionSO[index].PotionType
                                : PotionType::None;
    const std::string kind(EnumExtensions::GetName(type));
    const int column = index % kColumns, row = index / kColumns;
    // Columns are centred on the container. Index 3 is column 1, row 1: x = 0.5 * 232 = 116 and y
    // = 52 + 114 = 166. Half a button's height in y puts the first row's top edge on the
    // container's top.
    const float x = (column - (kColumns - 1) / 2.0f) * (kButtonSize.x + kGap.x);
    GameObject& object = UiElements::Box("PotionButton:" + kind, container, {0.5f, 0}, kButtonSize,
                                         {x, kButtonSize.y / 2 + row * (kButtonSize.y + kGap.y)});
    auto& bg = UiElements::AddImage(object, SpriteIds::kSlot);
    bg.type = Image::Type::Sliced;
    auto& button = object.AddComponent<Button>();
    GameObject& water = UiElements::Box("WaterImage", object, {0, 0.5f}, {64, 64}, {44, 0});
    auto& waterImage = UiElements::AddImage(water, "");
    // Lets a press on the swatch through to the button's own background.
    waterImage.raycastTarget = false;
    UiElements::Icon("Bottle", object, SpriteIds::PotionIcon(type), {0, 0.5f}, {56, 56}, {44, 0});
    Image& buff = UiElements::Icon("BuffImage", object, "", {1, 0}, {30, 30}, {-22, 22});
    // The name stops short of the buff icon in the top-right corner.
    Text& name = UiElements::Label("potionName", object, LocalizationService::PotionKey(type), 18, {0.5f, 0.32f},
                                   {98, 52}, {22, 0}, TextAnchor::MiddleLeft);
    name.bold = true;
    Text& count =
        UiElements::Label("potionsCount", object, "", 26, {0.5f, 0.78f}, {130, 30}, {38, 0}, TextAnchor::MiddleLeft);
    count.bold = true;

    auto& potion = object.AddComponent<PotionButton>();
    potion.BG = &bg;
    potion.WaterImage = &waterImage;
    potion.BuffImage = &buff;
    potion.potionName = &name;
    potion.potionsCount = &count;
    potion.button = &button;
    // The liquid's colour shows through the slot's frame, lighter than the swatch behind the bottle.
    bg.color.a = 0.85f;
    return potion;
}

PotionsController& PotionsPanelTemplate::Build(GameObject* parent, Button* openButton, InterfaceLayer layer,
                                               const std::vector<MultiplierControllerPanel*>& timers)
{
    PanelTemplate::Options options;
    options.layer = layer;
    options.windowSize = {500, 680};
    options.closeLabelKey = "popup_close";
    PanelTemplate::Parts parts = PanelTemplate::Build(parent, kName, options);
    GameObject& window = *parts.window;
    PanelTemplate::Title(window, "potions_title", 440, 52);

    // Zero-sized, so it acts as a single point from which the cells are offset.
    GameObject& list = UiElements::Box("ButtonsContainer", window, {0.5f, 0}, {0, 0}, {0, kGridTop});
    auto& display = list.AddComponent<DisplayPotionsController>();
    display.ButtonsContainer = &list;
    // The factory receives only the container, which is why BuildButton works out the kind by
    // itself.
    display.potionButton_pf = &BuildButton;

    auto& controller = parts.root->AddComponent<PotionsController>();
    PanelTemplate::Wire(controller, parts, openButton);
    controller.displayPotionsController = &display;
    // Keeps the caller's order, so an index into timers is the same index in the controller as
    // long as its list starts empty.
    for (MultiplierControllerPanel* timer : timers) controller.MultiplierControllerPanels.emplace_back(timer);
    parts.root->SetActive(true);
    return controller;
}
