/*
 * Assembles the dungeon room: the fighting cells, the boss's place with its attack points, and the
 * interface controls around them. Build loads the tuning, gives the cells to the game manager,
 * then creates the room controller switched off and fills it in, directly and through the helpers
 * below. The helpers write their widgets into the controller's fields, so they must run before it
 * is switched on. Cells and the boss are made through stored functions that later callers invoke.
 */
#include "scenes/rooms/DungeonRoomBuilder.h"

#include "board/GameManager.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "rooms/dungeon/DungeonProgressBarController.h"
#include "rooms/dungeon/DungeonRoomController.h"
#include "rooms/dungeon/DungeonRoomSettings.h"
#include "rooms/dungeon/FightCellsController.h"
#include "rooms/dungeon/FightingCellController.h"
#include "scenes/InterfaceLayout.h"
#include "scenes/MainSceneContext.h"
#include "scenes/animation/DungeonClips.h"
#include "scenes/art/SpriteIds.h"
#include "scenes/rooms/RoomParts.h"
#include "scenes/templates/ChapterStripTemplate.h"
#include "scenes/templates/FightMobTemplate.h"
#include "scenes/templates/MenuButtonTemplate.h"
#include "scenes/templates/UiElements.h"
#include "scenes/world/CellTierMark.h"
#include "scenes/world/WorldAnchor.h"
#include "scenes/world/WorldLayout.h"
#include "ui/MainUIController.h"

#include <string>

namespace {
using L = WorldLayout;
using IL = InterfaceLayout;

// Each fighting cell carries its attacks, its fighter's tier mark (the fighter steps away from its box)
// and, on the floor under it, the damage of one hit.
CellsController::CellTemplate FightingCell(const CellTemplate::Look& look, GameObject& controls)
{
    // The look is copied because the function outlives this call, while the controls are held by
    // reference and must outlive the function.
    return [look, &controls](GameObject& slot) -> CellController& {
        CellController& cell = CellTemplate::Create(slot, look);
        auto& fighting = cell.gameObject().AddComponent<FightingCellController>();
        fighting._cellController = &cell;
        fighting.mobContainer = cell.Container;
        CellTierMark::AddTo(cell, look.size);
        // Numbered by the slot's place among its siblings, so the label's name matches its cell.
        GameObject& label =
            UiElements::Box("DamagePerSecondText:" + std::to_string(slot.SiblingIndex()), controls, {0, 0}, {110, 30});
        auto& anchor = label.AddComponent<WorldAnchor>();
        // Tied to the slot, not the fighter, so the figure stays on the floor when the fighter
        // steps out to attack.
        anchor.target = &slot;
        anchor.size = {110, 30};
        // Half the cell's size, turned from world units into interface units, reaches the cell's
        // lower edge; 16 more puts the label's centre below it.
        anchor.offset = {0, look.size * 0.5f * L::kReferencePixelsPerUnit + 16};
        Text& text = UiElements::AddLabel(label, "", 22);
        text.bold = true;
        text.outline = true;
        fighting.DamagePerSecondText = &text;
        // Switched on last, once the fighting part has its cell, container and label.
        cell.gameObject().SetActive(true);
        return cell;
    };
}

// Builds the two ways to use the divide-health potion, both with the same icon: from stock on the
// left, with a count badge, and by watching an advert on the right, with a label for the wait.
void PotionPanel(DungeonRoomController& room, GameObject& controls)
{
    using End = MenuButtonTemplate::End;
    // Kept in a named string so that the c_str() pointers given to both buttons stay valid until
    // the function ends.
    const std::string potion = SpriteIds::PotionIcon(PotionType::DivideBossHealth);
    room.useDivideHealthPotionButton = &MenuButtonTemplate::Build(controls, DungeonRoomBuilder::kUsePotionButtonName,
                                                                  End::Left, potion.c_str(), "dungeon_potion_use");
    GameObject& badge =
        UiElements::Box("PotionsCount", room.useDivideHealthPotionButton->gameObject(), {1, 0}, {40, 34}, {-14, 14});
    // Sliced, because the badge is 40x34 and the art 24x24: the corners keep their shape while the
    // middle stretches.
    UiElements::AddImage(badge, SpriteIds::kButtonRed).type = Image::Type::Sliced;
    Text& count = UiElements::AddLabel(UiElements::Stretch("potionsCountText", badge), "", 20);
    count.bold = true;
    count.outline = true;
    room.potionsCountText = &count;
    room.useDivideHealthPotionByAdButton = &MenuButtonTemplate::Build(
        controls, DungeonRoomBuilder::kUsePotionByAdButtonName, End::Right, potion.c_str(), "dungeon_potion_ad");
    room.adWaitText = &UiElements::AdvertWaitLabel(room.useDivideHealthPotionByAdButton->gameObject());
}

// Builds the attack button in the middle of the bottom row. The sword takes the left end, so the
// label's centre sits at 0.6 of the width instead of half.
void DamageButton(DungeonRoomController& room, GameObject& controls)
{
    GameObject& object = UiElements::Box(DungeonRoomBuilder::kDamageButtonName, controls, {0.5f, 1},
                                         IL::kSpawnButtonSize, {0, -IL::kBottomRowLift});
    room.damageButton = &UiElements::AddButton(object, SpriteIds::kButtonRed, "", 0);
    UiElements::Icon("SwordIcon", object, SpriteIds::kSword, {0, 0.5f}, {60, 60}, {52, 0});
    Text& label = UiElements::Label("Label", object, "dungeon_attack", 32, {0.6f, 0.5f},
                                    {IL::kSpawnButtonSize.x * 0.62f, 56}, {}, TextAnchor::MiddleCenter);
    label.bold = true;
}

// Just over the boss's health bar, and moving with it: a screen shortened by the advert banner brings
// the boss up, and a readout at a fixed height ended under the bar.
void DamageReadout(DungeonRoomController& room, GameObject& controls, float bossScale)
{
    constexpr Vec2 kSize{300, 30};
    GameObject& box = UiElements::Box("DamageReadout", controls, {0, 0}, kSize);
    auto& anchor = box.AddComponent<WorldAnchor>();
    // The boss's container must already be set on the room, so this helper has to run after Build
    // has created it.
    anchor.target = room.mobToFightContainer.get();
    anchor.size = kSize;
    // Negative y lifts the box. From the middle of the health bar it adds half the bar's height,
    // half the box's own 30 and a gap of 2, so the box's lower edge ends 2 above the bar. A larger
    // boss scale goes in through BarLift, the same function that takes the scale here and must
    // agree with the bar.
    anchor.offset = {0, -(FightMobTemplate::BarLift(bossScale) + FightMobTemplate::kBarHeight / 2 + kSize.y / 2 + 2)};
    UiElements::Icon("SwordIcon", box, SpriteIds::kSword, {0, 0.5f}, {30, 30}, {18, 0});
    Text& caption =
        UiElements::Label("Caption", box, "dungeon_dps", 20, {0, 0.5f}, {150, 32}, {115, 0}, TextAnchor::MiddleLeft);
    caption.bold = true;
    Text& figure =
        UiElements::Label("damagePerSecondText", box, "", 24, {1, 0.5f}, {120, 32}, {-62, 0}, TextAnchor::MiddleRight);
    figure.bold = true;
    room.damagePerSecondText = &figure;
}
} // namespace

void DungeonRoomBuilder::Build(MainSceneContext& scene)
{
    // Read first, since the controller's numbers, the attack points, the boss template and the
    // read-out's height all come from it.
    const DungeonRoomSettings tuning = DungeonRoomSettings::Load(scene.assets);
    GameObject& world = scene.Room(RoomType::Dungeon);
    GameObject& controls = scene.Controls(RoomType::Dungeon);

    // One row of four: the step has no vertical part, and the same cell size goes to the group and
    // to the look of its cells.
    scene.gameManager->FightCellsController = &RoomParts::CellGroup<FightCellsController>(
        world, "FightCellsController",
        CellSlotsTemplate::Grid(L::kFightingCentre, kFightingSlots, 1, {L::kCellSpacing, 0}), L::kCellSize,
        FightingCell(RoomParts::CellLook(scene, CellController::Type::Fighting, "FightCell", SpriteIds::kCellFighting,
                                         L::kCellSize),
                     controls));

    GameObject& object = GameObject::Create("DungeonRoomController", &world);
    // Off while it is being filled, so the controller does not wake with half its references
    // unset.
    object.SetActive(false);
    auto& room = object.AddComponent<DungeonRoomController>();
    room.clickDamageDelay = tuning.clickDamageDelay;
    room.tapDamageSeconds = tuning.tapDamageSeconds;
    room.tutorialTapShare = tuning.tutorialTapShare;
    room.endlessHealthGrowth = tuning.endlessHealthGrowth;
    room.endlessGemsPerWin = tuning.endlessGemsPerWin;
    room.bossAdvert = RewardedAdvertLimit("BossDamage", scene.settings.adverts.boss);
    room.bossAdvertDamageSeconds = scene.settings.adverts.bossTeamDamageSeconds;
    GameObject& container = GameObject::Create("mobToFightContainer", &object);
    container.transform.localPosition = {kBossPlace.x, kBossPlace.y, 0};
    room.mobToFightContainer = &container;
    room.containerAnimator = &container.AddComponent<Animator>();
    DungeonClips::AddShake(*room.containerAnimator, container);
    // Tuned positions are relative to the boss's feet: a point at {-1, -1.5} lands at {-1, -1.15}
    // in the room. The points are children of the controller's object and not of the boss's
    // container, so animating the container leaves them in place.
    for (size_t i = 0; i < tuning.fightPositions.size(); ++i) {
        GameObject& point = GameObject::Create("FightPosition:" + std::to_string(i), &object);
        point.transform.localPosition = {kBossPlace.x + tuning.fightPositions[i].x,
                                         kBossPlace.y + tuning.fightPositions[i].y, 0};
        room.fightPositions.emplace_back(&point);
    }
    // Gathered into a value of its own because the tuning is local to Build; the function below
    // copies it and can make a boss long after Build has returned.
    const FightMobTemplate::Tuning boss{
        tuning.bossScale, tuning.damageLabels, {tuning.label.length, tuning.label.normalColorAt, tuning.label.rise}};
    room.fightMobTemplate = [boss, &controls](GameObject& parent) -> FightMobController& {
        return FightMobTemplate::Build(parent, controls, boss);
    };
    // Half the strip's height is added because the position is that of its centre; its top edge
    // then lies 14 below the bar of read-outs.
    room.progressBarController =
        &ChapterStripTemplate::Build(controls, {0.5f, 0}, {0, IL::kBarHeight + 14 + ChapterStripTemplate::kSize.y / 2});
    DamageReadout(room, controls, tuning.bossScale);
    DamageButton(room, controls);
    PotionPanel(room, controls);
    // The spawn button follows every beaten boss.
    scene.ui->mobDefeatNotice = &DungeonRoomController::onMobDefeat;
    // Wakes with its room, once everything is wired.
    object.SetActive(true);
}
