/*
 * Builds the dungeon's chapter strip: a title, a row of slots and a slider, each handed to the
 * progress bar controller on the root. The pictures and the title start empty, so this code sets
 * only the layout and the references. The slots are added from left to right, and that order is
 * their order in ProgressElements.
 */
#include "scenes/templates/ChapterStripTemplate.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rooms/dungeon/DungeonProgressBarController.h"
#include "rooms/dungeon/DungeonProgressElement.h"
#include "scenes/art/SpriteIds.h"
#include "scenes/templates/UiElements.h"

#include <string>

namespace {
constexpr float kSlotSize = 62;
constexpr float kSlotGap = 12;
} // namespace

DungeonProgressBarController& ChapterStripTemplate::Build(GameObject& controls, Vec2 anchor, Vec2 offset)
{
    GameObject& root = UiElements::Box(kName, controls, anchor, kSize, offset);
    Image& back = UiElements::AddImage(root, SpriteIds::kPanelInset, Color::Rgb(255, 255, 255, 210));
    back.type = Image::Type::Sliced;
    auto& strip = root.AddComponent<DungeonProgressBarController>();

    // Left of the room menu's button, which stands over the strip's top right corner, and right of the
    // coins' "+N", which rises from under the coin read-out over the top left one.
    constexpr float kTitleRight = kSize.x - kRoomButtonRoom + 10;
    // The title's right end is 500 - 175 + 10 = 335 and its left end 140, so it is 195 wide and
    // centred at 237.5, a little left of the strip's middle.
    constexpr float kTitleWidth = kTitleRight - kCoinGainsRoom;
    Text& title = UiElements::Label("ChapterNameText", root, "", 24, {0, 0}, {kTitleWidth, 28},
                                    {kCoinGainsRoom + kTitleWidth / 2, 18}, TextAnchor::MiddleCenter);
    title.bold = true;
    strip.ChapterNameText = &title;

    // Six slots of 62 with five gaps of 12 make 432, which has to stay below the strip's width of
    // 500.
    const float row = kSlots * kSlotSize + (kSlots - 1) * kSlotGap;
    for (int i = 0; i < kSlots; ++i) {
        // Centres are counted from the strip's middle: the first is at -216 + 31 = -185, each next
        // one 74 further, the last at 185.
        const float x = -row / 2 + kSlotSize / 2 + i * (kSlotSize + kSlotGap);
        GameObject& slotObject =
            UiElements::Box("ProgressElement:" + std::to_string(i), root, {0.5f, 0}, {kSlotSize, kSlotSize}, {x, 70});
        UiElements::AddImage(slotObject, SpriteIds::kSlot).type = Image::Type::Sliced;
        auto& slot = slotObject.AddComponent<DungeonProgressElement>();
        slot.mobImage = &UiElements::Icon("mobImage", slotObject, "", {0.5f, 0.5f}, {kSlotSize - 10, kSlotSize - 10});
        // The dark cover fills the whole slot and carries the lock icon as its child, so hiding
        // the cover's object hides both.
        GameObject& lock = UiElements::Stretch("lockedImage", slotObject);
        slot.lockedImage = &UiElements::AddImage(lock, "", Color::Rgb(0, 0, 0, 150));
        slot.lockedImage->raycastTarget = false;
        UiElements::Icon("LockIcon", lock, SpriteIds::kLock, {0.5f, 0.5f}, {30, 30});
        strip.ProgressElements.emplace_back(&slot);
    }

    // As wide as the row of slots, so their ends line up. Slots reach down to 101 and the bar
    // starts at 110, as its centre is 10 above the strip's lower edge at 126.
    GameObject& bar = UiElements::Box("progressSlider", root, {0.5f, 1}, {row, 12}, {0, -10});
    UiElements::AddImage(bar, SpriteIds::kBarBack).type = Image::Type::Sliced;
    Slider& slider = bar.AddComponent<Slider>();
    slider.fillColor = Color::Rgb(240, 180, 60);
    strip.progressSlider = &slider;
    return strip;
}
