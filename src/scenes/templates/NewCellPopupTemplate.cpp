/*
 * Builds the banner near the top of the screen that announces an achievement or a new cell. Build
 * sets up the layer's canvas, group and show and hide animations by itself, without PanelTemplate,
 * then gives NewCellPopup its widgets, one sprite per cell type and two functions that turn an
 * achievement into a picture and a text.
 */
#include "scenes/templates/NewCellPopupTemplate.h"

#include "goals/AchievementElement.h"
#include "goals/NewCellPopup.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/art/SpriteIds.h"
#include "scenes/templates/UiElements.h"
#include "ui/PanelAnimations.h"

NewCellPopup& NewCellPopupTemplate::Build(GameObject* parent, InterfaceLayer layer)
{
    Canvas& canvas = UiElements::LayerRoot(kName, parent, layer);
    GameObject& root = canvas.gameObject();
    auto& group = root.AddComponent<CanvasGroup>();
    group.blocksRaycasts = false; // a banner: presses go through to the game
    auto& animator = root.AddComponent<Animator>();
    // The clips work on the canvas and the group, so both must exist by now.
    PanelAnimations::AddShowHide(animator, canvas, &group);

    GameObject& banner = UiElements::Box("Banner", root, {0.5f, 0}, {480, 130}, {0, 150});
    UiElements::AddImage(banner, SpriteIds::kPanel).type = Image::Type::Sliced;

    auto& popup = root.AddComponent<NewCellPopup>();
    popup.canvas = &canvas;
    popup.animator = &animator;
    popup.image = &UiElements::AddImage(UiElements::Box("image", banner, {0, 0.5f}, {80, 80}, {70, 0}), "");
    // Centred on the same spot as the image above, so the two pictures overlap if both are shown.
    popup._mobImage = &UiElements::AddImage(UiElements::Box("_mobImage", banner, {0, 0.5f}, {96, 96}, {70, 0}), "");
    // The texts start at x 123, just right of the larger picture, which ends at 118.
    Text& title = UiElements::AddLabel(UiElements::Box("title", banner, {0.6f, 0.3f}, {330, 44}), "", 28);
    title.bold = true;
    title.outline = true;
    popup.title = &title;
    Text& description = UiElements::AddLabel(UiElements::Box("description", banner, {0.6f, 0.68f}, {330, 50}), "", 24);
    description.outline = true;
    popup.description = &description;
    popup.MobCellSprite = SpriteIds::kCellBoard;
    popup.SpawnerCellSprite = SpriteIds::kCellSpawner;
    popup.MiningCellSprite = SpriteIds::kCellMining;
    popup.FightingCellSprite = SpriteIds::kCellFighting;
    // An achievement without a sprite of its own gets the star, so the picture is never left
    // without a name.
    popup.pictureOf = [](const AchievementElement& element) {
        return element.sprite.empty() ? std::string(SpriteIds::kStar) : element.sprite;
    };
    popup.descriptionOf = [](const AchievementElement& element) { return element.ShownDescription(); };

    root.SetActive(true);
    return popup;
}
