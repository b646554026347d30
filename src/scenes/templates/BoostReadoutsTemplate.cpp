/*
 * Makes one timer panel for each potion kind and returns them in registry order. Panels of timed
 * kinds get a picture, a seconds text and a place in a column at the right; the others are bare
 * objects on the HUD. The column's own component places the entries anew on each update, so Build
 * gives them only a size.
 */
#include "scenes/templates/BoostReadoutsTemplate.h"

#include "core/EnumExtensions.h"
#include "economy/MultiplierControllerPanel.h"
#include "platform/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/art/SpriteIds.h"
#include "scenes/templates/UiElements.h"

#include <string>

namespace {
constexpr Vec2 kEntry{72, 38};
constexpr float kTop = 326; // under the potions button at the right
constexpr float kRight = 6;
constexpr float kGap = 4;

// Stacks the shown entries from the top, so running boosts stand together whatever their kinds.
class ShownEntriesColumn : public Component {
protected:
    // Hidden entries are skipped without using up room, so the shown ones close up in child order.
    // Each takes 38 + 4 = 42, which puts the centre of the second shown entry at 42 + 19 = 61.
    void Update() override
    {
        float top = 0;
        for (GameObject* child : gameObject().children()) {
            auto* rect = child->GetComponent<RectTransform>();
            if (!rect || !child->activeSelf()) continue;
            rect->SetBox({0, 0}, kEntry, {kEntry.x / 2, top + kEntry.y / 2});
            top += kEntry.y + kGap;
        }
    }
};

bool Timed(PotionType type)
{
    return MultiplierControllerPanel::IsTimed(type);
}
} // namespace

std::vector<MultiplierControllerPanel*> BoostReadoutsTemplate::Build(GameObject& hud)
{
    int timed = 0;
    for (const PotionRow& row : PotionRegistry::Rows()) timed += Timed(row.value) ? 1 : 0;
    // The column is tall enough for all timed kinds at once. Its offset places the centre, so half
    // the height is added to keep the upper edge at kTop: three timed kinds would give a height of
    // 126 and a centre at 326 + 63 = 389. Dividing by 2.0f keeps the half for odd counts.
    GameObject& column = UiElements::Box(kName, hud, {1, 0}, {kEntry.x, timed * (kEntry.y + kGap)},
                                         {-kRight - kEntry.x / 2, kTop + timed / 2.0f * (kEntry.y + kGap)});
    column.AddComponent<ShownEntriesColumn>();
    std::vector<MultiplierControllerPanel*> panels;
    for (const PotionRow& row : PotionRegistry::Rows()) {
        const PotionType type = row.value;
        const std::string& kind = row.name;
        // The instant kinds' panels show nothing; they stand outside the column.
        GameObject& entry = UiElements::Box("BoostReadout:" + kind, Timed(type) ? column : hud, {0, 0}, kEntry);
        auto& panel = entry.AddComponent<MultiplierControllerPanel>();
        panel.boostType = type;
        // Added before the check below, so that the result also holds the kinds without a timer.
        panels.push_back(&panel);
        if (!Timed(type)) continue;
        Image& back = UiElements::AddImage(entry, SpriteIds::kSlot);
        back.type = Image::Type::Sliced;
        back.color = Color::Rgb(30, 30, 40, 200);
        back.raycastTarget = false;
        UiElements::Icon("Icon", entry, SpriteIds::PotionIcon(type), {0, 0.5f}, {28, 28}, {18, 0});
        Text& seconds = UiElements::Label("BoostTime:" + kind, entry, "", 22, {0.5f, 0.5f}, {38, 32}, {14, 0},
                                          TextAnchor::MiddleLeft);
        seconds.bold = true;
        panel.remainTimeText = &seconds;
        // The entry is its own running view: once it is switched off, the column passes over it at
        // its next update.
        panel.runningView = &entry;
    }
    return panels;
}
