/*
 * Fills the main room and its interface layer, and hands the made pieces to the objects that run
 * them. Build first puts the spawner group, the mob group and the sell cell into the world room
 * and stores them on the game manager. It then makes the screen controls and stores the spawn
 * button's parts on the main UI controller. The game manager and the UI controller are used
 * straight through their pointers, so both must be set in the scene before Build runs.
 */
#include "scenes/rooms/MainRoomBuilder.h"

#include "board/GameManager.h"
#include "board/MobCellsController.h"
#include "board/SellCellController.h"
#include "board/SpawnerCellsController.h"
#include "goals/AchievementsBadge.h"
#include "goals/DailyTasksBadge.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "scenes/InterfaceLayout.h"
#include "scenes/MainSceneContext.h"
#include "scenes/art/SpriteIds.h"
#include "scenes/rooms/RoomParts.h"
#include "scenes/templates/MenuButtonTemplate.h"
#include "scenes/templates/SellCellTemplate.h"
#include "scenes/templates/SpawnButtonTemplate.h"
#include "scenes/templates/SpawnerCellTemplate.h"
#include "scenes/templates/UiElements.h"
#include "scenes/world/WorldLayout.h"
#include "ui/BoardFullNotice.h"
#include "ui/MainUIController.h"

namespace {
using L = WorldLayout;

void Board(MainSceneContext& scene, GameObject& room)
{
    using Type = CellController::Type;
    GameManager& manager = *scene.gameManager;
    const CellTemplate::Look spawnerLook =
        RoomParts::CellLook(scene, Type::Spawner, "SpawnerCell", SpriteIds::kCellSpawner, L::kCellSize);
    // The 3 by 2 grid gives the 6 places that kSpawnerSlots states, but no code ties the two
    // together, so change them as a pair. The lambda holds its own copy of the look because it is
    // kept in Cell_pf and can be called after this function has returned.
    manager.SpawnerCellsController = &RoomParts::CellGroup<SpawnerCellsController>(
        room, "SpawnerCellsController",
        CellSlotsTemplate::Grid(L::kSpawnerCentre, 3, 2, {L::kCellSpacing, L::kRowSpacing}), L::kCellSize,
        [spawnerLook](GameObject& slot) -> CellController& { return SpawnerCellTemplate::Build(slot, spawnerLook); });
    // Plain cells need no maker of their own: this overload takes the look and uses its size for
    // the slots too. The 4 by 3 grid has to agree with kBoardSlots, 12.
    manager.MobCellsController = &RoomParts::CellGroup<MobCellsController>(
        room, "MobCellsController", CellSlotsTemplate::Grid(L::kBoardCentre, 4, 3, {L::kCellSpacing, L::kRowSpacing}),
        RoomParts::CellLook(scene, Type::Mob, "MobCell", SpriteIds::kCellBoard, L::kCellSize));
    const SellCellTemplate::Parts sell = SellCellTemplate::Build(room, L::kCellSize, scene.cellLayer);
    // The template is not told a place, so the finished cell is moved to its own here.
    sell.cell->transform().localPosition = {L::kSellPlace.x, L::kSellPlace.y, 0};
    manager.SellCell = sell.sellCell;
}

// A small square button at the left edge beside the spawner cells, its picture over its name.
Button& SideButton(GameObject& controls, const char* name, const char* icon, const char* labelKey, float top)
{
    constexpr Vec2 kSize{70, 70};
    // The offset places the button's centre, so 70 / 2 + 4 = 39 from the left edge leaves a gap of
    // 4.
    GameObject& object = UiElements::Box(name, controls, {0, 0}, kSize, {kSize.x / 2 + 4, top});
    Button& button = UiElements::AddButton(object, SpriteIds::kButtonBlue, "", 0);
    UiElements::Icon("Icon", object, icon, {0.5f, 0}, {36, 36}, {0, 26});
    Text& label =
        UiElements::Label("Label", object, labelKey, 13, {0.5f, 1}, {66, 20}, {0, -13}, TextAnchor::MiddleCenter);
    label.bold = true;
    return button;
}

// A red "!" in the button's top-right corner, hidden until its badge shows it.
GameObject& Badge(Button& button, const char* name)
{
    // The centre lies 6 in from the button's top and right edges, and half the badge is 12, so it
    // sticks out 6 past the corner.
    GameObject& badge = UiElements::Box(name, button.gameObject(), {1, 0}, {24, 24}, {-6, 6});
    Image& mark = UiElements::AddImage(badge, SpriteIds::kButtonRed);
    // Keeps the red picture out of hit testing, so that it does not cover the button's corner.
    mark.raycastTarget = false;
    UiElements::Label("Label", badge, "", 18, {0.5f, 0.5f}, {24, 24}, {}, TextAnchor::MiddleCenter).text = "!";
    badge.SetActive(false);
    return badge;
}

void GoalButtons(GameObject& controls)
{
    Button& achievements =
        SideButton(controls, MainRoomBuilder::kAchievementsButtonName, SpriteIds::kStar, "achievements_button", 200);
    // The component sits on the button and not on the badge it is given, because the badge starts
    // inactive.
    achievements.gameObject().AddComponent<AchievementsBadge>().badge = &Badge(achievements, "AchievementsBadge");
    // The second button stands 78 below the first; with a height of 70 that leaves 8 between them.
    Button& tasks =
        SideButton(controls, MainRoomBuilder::kDailyTasksButtonName, SpriteIds::kClock, "daily_tasks_button", 278);
    tasks.gameObject().AddComponent<DailyTasksBadge>().badge = &Badge(tasks, "DailyTasksBadge");
}

void Controls(MainSceneContext& scene)
{
    using IL = InterfaceLayout;
    GameObject& controls = scene.Controls(RoomType::Main);
    const SpawnButtonTemplate::Parts spawn =
        SpawnButtonTemplate::Build(controls, {0.5f, 1}, IL::kSpawnButtonSize, {0, -IL::kBottomRowLift});
    MainUIController& ui = *scene.ui;
    ui.SpawnButton = spawn.button;
    ui.MobImage = spawn.mobImage;
    ui.MobPriceText = spawn.priceText;
    // Offsets from the bottom edge are negative upwards. The notice's centre is 30 above the spawn
    // button's upper edge, and half its height is 20, so 10 stay free between them.
    GameObject& notice = UiElements::Box("BoardFullNotice", controls, {0.5f, 1}, {440, 40},
                                         {0, -IL::kBottomRowLift - IL::kSpawnButtonSize.y / 2 - 30});
    Text& noticeText = UiElements::AddLabel(notice, "", 24);
    noticeText.bold = true;
    noticeText.outline = true;
    noticeText.raycastTarget = false;
    controls.AddComponent<BoardFullNotice>().text = &noticeText;
    using End = MenuButtonTemplate::End;
    MenuButtonTemplate::Build(controls, MainRoomBuilder::kUpgradesButtonName, End::Left, MainRoomBuilder::kUpgradeIcon,
                              "upgrades_title");
    MenuButtonTemplate::Build(controls, MainRoomBuilder::kSettingsButtonName, End::Right,
                              MainRoomBuilder::kSettingsIcon, "settings_title");
    GoalButtons(controls);
}
} // namespace

void MainRoomBuilder::Build(MainSceneContext& scene)
{
    Board(scene, scene.Room(RoomType::Main));
    Controls(scene);
}
