/*
 * Builds the sell slot in the world and, separately, the two price labels on the interface. Build
 * makes the dim area that carries the controller, and under it a bright picture with a glow that
 * starts hidden. The picture is a child with its own active flag, so it can be shown and hidden
 * without touching the area. BuildPrices needs the area to exist already, because both labels take
 * it as their anchor target.
 */
#include "scenes/templates/SellCellTemplate.h"

#include "board/InputController.h"
#include "board/SellCellController.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "scenes/SellPriceDisplay.h"
#include "scenes/animation/PlayOnEnable.h"
#include "scenes/animation/PulseClip.h"
#include "scenes/art/SpriteIds.h"
#include "scenes/templates/CellTemplate.h"
#include "scenes/templates/UiElements.h"
#include "scenes/world/WorldAnchor.h"
#include "scenes/world/WorldLayout.h"
#include "scenes/world/WorldSprites.h"

SellCellTemplate::Parts SellCellTemplate::Build(GameObject& parent, float size, int layer)
{
    GameObject& area = GameObject::Create(kName, &parent);
    area.SetActive(false);
    auto& cell = area.AddComponent<SellCellController>();
    CellTemplate::Look look;
    look.type = CellController::Type::Sell;
    look.sprite = SpriteIds::kCellSell;
    look.size = size;
    look.layer = layer;
    CellTemplate::Furnish(area, cell, look);
    // Has to follow Furnish: nothing before it in this method adds a SpriteRenderer, and the
    // result is used without a null check.
    area.GetComponent<SpriteRenderer>()->color.a = kRestingAlpha;

    GameObject& picture = GameObject::Create(kPictureName, &area);
    auto& renderer = picture.AddComponent<SpriteRenderer>();
    renderer.sprite = SpriteIds::kCellSell;
    renderer.size = {size, size};
    // One step above the cell's own order, so the bright picture covers the dim slot of the same
    // size.
    renderer.sortingOrder = CellTemplate::kSortingOrder + 1;
    GameObject& glowObject = GameObject::Create("Glow", &picture);
    auto& glow = glowObject.AddComponent<SpriteRenderer>();
    glow.sprite = WorldSprites::kFrame;
    // The frame stands out past the cell by 6% of its size on each side: a cell of 1.6 gets a glow
    // of 1.792.
    glow.size = {1.12f * size, 1.12f * size};
    glow.color = Color::Rgb(255, 120, 90);
    glow.sortingOrder = CellTemplate::kOverlaySortingOrder;
    // The animator sits on the picture and not on the area, so it goes inactive together with the
    // glow it drives.
    auto& animator = picture.AddComponent<Animator>();
    PulseClip::AddTo(animator, &glow, 0.35f, 1);
    auto& pulse = picture.AddComponent<PlayOnEnable>();
    pulse.animator = &animator;
    pulse.clip = PulseClip::kName;
    // Hidden before the area is activated, so the picture does not show when the cell first
    // appears.
    picture.SetActive(false);

    area.SetActive(true);
    return {&cell, &picture};
}

SellPriceDisplay& SellCellTemplate::BuildPrices(GameObject& controls, GameObject& area, InputController& input,
                                                float size)
{
    // Half the cell's size turned from world units into reference pixels, plus a margin of 14. A
    // cell of size 2 gives one kReferencePixelsPerUnit + 14.
    const float below = size * 0.5f * WorldLayout::kReferencePixelsPerUnit + 14;
    // Returns the anchor along with the text because the display keeps the anchor of the sold
    // label; for the price label it is dropped.
    auto label = [&](const char* name, Vec2 offset, int fontSize) -> std::pair<Text*, WorldAnchor*> {
        GameObject& box = UiElements::Box(name, controls, {0, 0}, {140, 34});
        auto& anchor = box.AddComponent<WorldAnchor>();
        anchor.target = &area;
        anchor.size = {140, 34};
        anchor.offset = offset;
        Text& text = UiElements::AddLabel(box, "", fontSize);
        text.bold = true;
        text.outline = true;
        text.color = Color::Rgb(255, 214, 90);
        text.raycastTarget = false;
        return {&text, &anchor};
    };
    auto& display = controls.AddComponent<SellPriceDisplay>();
    display.input = &input;
    display.priceText = label("SellPriceText", {0, below}, 24).first;
    const auto sold = label("SoldText", {0, 0}, 28);
    display.soldText = sold.first;
    display.soldAnchor = sold.second;
    return display;
}
