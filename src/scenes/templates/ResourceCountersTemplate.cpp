/*
 * Builds a grid of counters, filled row by row in the order of the resource registry, under one
 * inactive root. Each plate gets its own DisplayResourcesCount, which is handed the resource type,
 * the picture, the amount text and the holder of the income labels. Those labels are made in
 * advance, kLabels to a plate. The root is activated last, when every counter has its fields.
 */
#include "scenes/templates/ResourceCountersTemplate.h"

#include "core/EnumExtensions.h"
#include "core/registry/ResourceRegistry.h"
#include "platform/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "rooms/mining/DisplayResourcesCount.h"
#include "rooms/mining/ResourcesDisplayInfo.h"
#include "scenes/art/SpriteIds.h"
#include "scenes/templates/DisplayIncomeTemplate.h"
#include "scenes/templates/UiElements.h"

std::string ResourceCountersTemplate::CounterName(int resource)
{
    return "ResourceCounter:" + std::string(EnumExtensions::GetName(static_cast<ResourceType>(resource)));
}

ResourcesDisplayInfo& ResourceCountersTemplate::Build(GameObject& parent, const std::string& name, Vec2 anchor,
                                                      Vec2 offset, const Options& o)
{
    const int resources = static_cast<int>(ResourceRegistry::Count());
    // Rounds up, so that a partly filled last row still gets its height: 8 resources in 3 columns
    // give (8 + 3 - 1) / 3 = 3 rows. The column count must be above zero, as it divides here and
    // in the loop.
    const int rows = (resources + o.columns - 1) / o.columns;
    const Vec2 step{o.counterSize.x + o.gap, o.counterSize.y + o.gap};
    // A step includes the gap after a counter, and the last one has none, so one gap comes off: 8
    // columns of 66 with a gap of 2 make 8 * 68 - 2 = 542.
    const Vec2 size{o.columns * step.x - o.gap, rows * step.y - o.gap};
    GameObject& root = UiElements::Box(name, parent, anchor, size, offset);
    root.SetActive(false);
    auto& strip = root.AddComponent<ResourcesDisplayInfo>();
    GameObject& container = UiElements::Stretch("InfoContainer", root);
    strip.InfoContainer = &container;

    for (int r = 0; r < resources; ++r) {
        const ResourceType type = ResourceRegistry::At(r).value;
        // The grid place follows the index in the registry, while the name and the counter use the
        // resource's enum value, so reordering the registry moves plates without renaming them.
        const int column = r % o.columns, row = r / o.columns;
        GameObject& plate =
            UiElements::Box(CounterName(static_cast<int>(type)), container, {0, 0}, o.counterSize,
                            {column * step.x + o.counterSize.x / 2, row * step.y + o.counterSize.y / 2});
        Image& back = UiElements::AddImage(plate, SpriteIds::kPanelInset);
        back.type = Image::Type::Sliced;
        back.slicePixelSize = 1;
        back.raycastTarget = false;
        auto& counter = plate.AddComponent<DisplayResourcesCount>();
        counter.resourceType = type;
        // With the default 66 by 40 plate the icon is 28 wide and spans 4 to 32. The text is 66 -
        // 28 - 10 = 28 wide and spans 34 to 62, which leaves 4 free at the right edge.
        const float icon = o.counterSize.y - 12;
        counter.Image = &UiElements::Icon("Image", plate, "", {0, 0.5f}, {icon, icon}, {4 + icon / 2, 0});
        const float textWidth = o.counterSize.x - icon - 10;
        counter.CountText =
            &UiElements::Label("CountText", plate, "", o.fontSize, {0, 0.5f}, {textWidth, o.counterSize.y - 4},
                               {6 + icon + textWidth / 2, 0}, TextAnchor::MiddleCenter);
        counter.CountText->minFontSize = 9;
        // The labels rise from just over the plate, or into its lower edge from under it.
        GameObject& labels = o.incomesFromBelow
                                 ? UiElements::Box("DisplayIncomesContainer", plate, {0.5f, 1}, {o.counterSize.x, 24},
                                                   {0, 12 + DisplayIncomeTemplate::kRise})
                                 : UiElements::Box("DisplayIncomesContainer", plate, {0.5f, 0}, {o.counterSize.x, 24});
        counter.DisplayIncomesContainer = &labels;
        for (int i = 0; i < kLabels; ++i)
            // No wider than the plate, so the strip's end labels stay on the screen.
            DisplayIncomeTemplate::Build(labels, "ResourceIncome:" + std::to_string(i), {o.counterSize.x, 24});
    }
    root.SetActive(true);
    return strip;
}
