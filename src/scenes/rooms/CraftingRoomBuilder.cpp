/*
 * Assembles the crafting room from two sides: pressable objects in the room's world, and labels
 * and buttons in its interface layer. Build makes the light and the block pool, then creates the
 * table controller switched off, lets Table and Multipliers fill in its references, and only then
 * switches it on. Labels that belong to a world object live in the interface layer and are tied to
 * their target by a WorldAnchor. Most world pictures go through Picture, which sets their place in
 * the drawing order.
 */
#include "scenes/rooms/CraftingRoomBuilder.h"

#include "core/EnumExtensions.h"
#include "economy/MultiplierButton.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rooms/crafting/CraftingTableController.h"
#include "rooms/crafting/EndCraftSpot.h"
#include "rooms/crafting/InsertCraftSpot.h"
#include "rooms/crafting/ResourceBlock.h"
#include "rooms/crafting/ResourceCraftButton.h"
#include "rooms/crafting/ResourcesPoolController.h"
#include "rooms/crafting/TableTap.h"
#include "scenes/InterfaceLayout.h"
#include "scenes/MainSceneContext.h"
#include "scenes/art/SpriteIds.h"
#include "scenes/templates/MenuButtonTemplate.h"
#include "scenes/templates/PotionModelTemplate.h"
#include "scenes/templates/RoomBackdropTemplate.h"
#include "scenes/templates/UiElements.h"
#include "scenes/world/WorldAnchor.h"
#include "scenes/world/WorldLayout.h"
#include "scenes/world/WorldSprites.h"
#include "ui/MainUIController.h"

#include <string>

namespace {
using L = WorldLayout;
constexpr float kButtonSize = 1.4f;
constexpr float kSlotSize = 1.6f;
constexpr float kBlockSize = 1.0f;
// The ground is lowest, the room's light is one above it and the table top two; everything on the
// table counts up from here.
constexpr int kTableOrder = RoomBackdropTemplate::kGroundSortingOrder + 2;
// The first row stands at y 2.6 and the second at 0.5. A ninth resource would open a third row at
// -1.6, on top of the craft slots at -1.7.
constexpr Vec2 kFirstButton{-3.0f, 2.6f}; // two rows of four
constexpr Vec2 kButtonStep{2.0f, -2.1f};
constexpr float kSlotsY = -1.7f;
constexpr Vec2 kEndSpot{3.2f, -1.7f};

// Gives an object a square picture. A caller needing another shape overwrites the size on the
// returned renderer, as the table top does.
SpriteRenderer& Picture(GameObject& object, const std::string& sprite, float size, int order,
                        Color color = Color::White())
{
    auto& picture = object.AddComponent<SpriteRenderer>();
    picture.sprite = sprite;
    picture.size = {size, size};
    picture.sortingOrder = order;
    picture.color = color;
    return picture;
}

// A pressable 3D object of the table, nearer the camera than the table top it stands on.
GameObject& Pressable(const std::string& name, GameObject& parent, Vec2 at, float size)
{
    GameObject& object = GameObject::Create(name, &parent);
    // The room's z falls towards the camera: the table surface lies at 0.5, these at -0.5 and the
    // dragged block at -1, so a ray meets a button or slot before the table behind it.
    object.transform.localPosition = {at.x, at.y, -0.5f};
    object.AddComponent<BoxCollider>().size = {size, size};
    object.AddComponent<TableTap>();
    return object;
}

// Makes an empty outlined label in the interface layer that keeps to a world object. The offset is
// in interface units with y growing downwards, so {0, 44} puts the text below its target. The
// target must live as long as the label's anchor uses it.
Text& FollowingLabel(GameObject& controls, const std::string& name, GameObject& target, Vec2 offset, Vec2 size,
                     int font)
{
    GameObject& box = UiElements::Box(name, controls, {0, 0}, size);
    auto& anchor = box.AddComponent<WorldAnchor>();
    anchor.target = &target;
    anchor.size = size;
    anchor.offset = offset;
    Text& text = UiElements::AddLabel(box, "", font);
    text.bold = true;
    text.outline = true;
    return text;
}

// Fills in the table controller's references to its resource buttons, slots, end spot, multiplier
// read-out and drag container. It must run while the controller's object is still off.
void Table(GameObject& room, CraftingTableController& table, GameObject& controls)
{
    // The table top catches the dragged block's ray; it stands behind everything on it.
    GameObject& top = GameObject::Create("CraftingTableSurface", &room);
    top.transform.localPosition = {0, 0.3f, 0.5f};
    // The collider spans the full room width and is taller than the visible wood, so a drag is
    // still caught a little beyond the picture.
    top.AddComponent<BoxCollider>().size = {L::kRoomWidth, 12.0f};
    auto& wood = Picture(top, WorldSprites::kSolid, 1, kTableOrder, Color::Rgb(120, 80, 45, 90));
    wood.size = {L::kContentWidth - 0.4f, 9.2f};

    // By the resource catalogue's place: None at 0 has no button.
    const int kinds = static_cast<int>(ResourceRegistry::Count());
    // One entry more than there are resources: entry 0 stays unset for None, and entry i belongs
    // to registry row i - 1. Code indexing this list relies on that shift.
    table.resourceButtons.resize(kinds + 1);
    for (int i = 1; i <= kinds; ++i) {
        const ResourceType type = ResourceRegistry::At(i - 1).value;
        const std::string kind(EnumExtensions::GetName(type));
        // Four to a row: i = 4 gives column 3, row 0, at x 3; i = 5 gives column 0, row 1, back at
        // x -3.
        const int column = (i - 1) % 4, row = (i - 1) / 4;
        GameObject& object =
            Pressable("ResourceCraftButton:" + kind, room,
                      {kFirstButton.x + column * kButtonStep.x, kFirstButton.y + row * kButtonStep.y}, kButtonSize);
        Picture(object, SpriteIds::kCellBoard, kButtonSize, kTableOrder + 1);
        GameObject& icon = GameObject::Create("Icon", &object);
        auto& image = Picture(icon, SpriteIds::ResourceIcon(type), kButtonSize * 0.6f, kTableOrder + 2);
        // The frame is a child object of its own, so the button can show or hide it without
        // touching the icon. It is a tenth larger than the button and drawn above the icon.
        GameObject& selected = GameObject::Create("Selected", &object);
        Picture(selected, WorldSprites::kFrame, kButtonSize * 1.1f, kTableOrder + 3, Color::Rgb(255, 230, 120));
        auto& button = object.AddComponent<ResourceCraftButton>();
        button.type = type;
        button.resourceImage = &image;
        button.selectedImage = &selected;
        button.resourceCount = &FollowingLabel(controls, "ResourceCount:" + kind, object, {0, 44}, {96, 26}, 20);
        table.resourceButtons[i] = &button;
    }

    GameObject& slots = GameObject::Create("InsertCraftSpots", &room);
    for (int i = 0; i < CraftingRoomBuilder::kSlots; ++i) {
        // The slots stand at x -3, -1 and 1, which leaves the right side free for the larger end
        // spot at 3.2.
        GameObject& slot =
            Pressable("InsertCraftSpot:" + std::to_string(i), slots, {-3.0f + i * 2.0f, kSlotsY}, kSlotSize);
        Picture(slot, SpriteIds::kCellTransition, kSlotSize, kTableOrder + 1);
        slot.AddComponent<InsertCraftSpot>();
    }
    // The controller is given the parent, not the single slots, so the slots must stay its
    // children.
    table.InsertCraftSpotsContainer = &slots;
    table.ResourceSetPos = {0, 0, -0.1f};

    // A fifth larger than an input slot, 1.92 units against 1.6, so its left edge at 2.24 clears
    // the last slot's right edge at 1.8.
    GameObject& end = Pressable("EndCraftSpot", room, kEndSpot, kSlotSize * 1.2f);
    Picture(end, SpriteIds::kCellSpawner, kSlotSize * 1.2f, kTableOrder + 1);
    auto& endSpot = end.AddComponent<EndCraftSpot>();
    endSpot.ObjPosition = {0, 0.2f, -0.2f};
    endSpot.ObjRotation = {0, 0, 0};
    table.EndCraftSpot = &endSpot;
    table.ActiveCraftMultiplierText =
        &FollowingLabel(controls, "ActiveCraftMultiplayerText", end, {0, 62}, {120, 40}, 32);

    GameObject& dragged = GameObject::Create("ResourcesContainer", &room);
    dragged.transform.localPosition = {0, 0, -1};
    table.ResourcesContainer = &dragged;
}

// Makes the stock of resource blocks once, at build time, under a container that is handed to the
// pool controller.
void Pool(GameObject& room)
{
    GameObject& object = GameObject::Create("ResourcesPoolController", &room);
    GameObject& container = GameObject::Create("ResourcesPool", &object);
    // Switched off before the blocks are added, so they are created under an inactive parent and
    // stay out of sight there.
    container.SetActive(false);
    for (int i = 0; i < CraftingRoomBuilder::kPooledBlocks; ++i) {
        GameObject& block = GameObject::Create("ResourceBlock", &container);
        auto& resource = block.AddComponent<ResourceBlock>();
        // Ten above the table top, so a block taken from the pool is drawn over the buttons, icons
        // and selection frames, which reach only three above it.
        resource.mesh = &Picture(block, "", kBlockSize, kTableOrder + 10);
    }
    auto& pool = object.AddComponent<ResourcesPoolController>();
    pool.Container = &container;
}

// Lays out one button per entry of kMultipliers and adds them to the table in the same order.
void Multipliers(GameObject& controls, CraftingTableController& table)
{
    using IL = InterfaceLayout;
    const float width = 84, gap = 10;
    const int count = static_cast<int>(std::size(CraftingRoomBuilder::kMultipliers));
    for (int i = 0; i < count; ++i) {
        const int n = CraftingRoomBuilder::kMultipliers[i];
        // Centres the row on the middle of the screen: with three buttons 94 apart the offsets are
        // -94, 0 and 94. Dividing by 2.0f keeps an even count centred as well.
        const float x = (i - (count - 1) / 2.0f) * (width + gap);
        GameObject& object = UiElements::Box("MultiplayerButton:" + std::to_string(n), controls, {0.5f, 1}, {width, 72},
                                             {x, -IL::kBottomRowLift});
        // Created with the resting picture, so it matches restingSprite below; change the two
        // together.
        Button& pressable = UiElements::AddButton(object, SpriteIds::kButtonBlue, "", 0);
        Text& label = UiElements::AddLabel(UiElements::Stretch("Label", object), "", 30);
        label.text = "x" + std::to_string(n);
        label.bold = true;
        label.outline = true;
        auto& button = object.AddComponent<MultiplierButton>();
        button.multiplierCount = n;
        button.background = pressable.gameObject().GetComponent<Image>();
        button.chosenSprite = SpriteIds::kButton;
        button.restingSprite = SpriteIds::kButtonBlue;
        table.multiplierButtons.emplace_back(&button);
    }
}
} // namespace

void CraftingRoomBuilder::Build(MainSceneContext& scene)
{
    GameObject& room = scene.Room(RoomType::Crafting);
    GameObject& light = GameObject::Create("CraftingLight", &room);
    auto& glow = light.AddComponent<SpriteRenderer>();
    glow.sprite = WorldSprites::kSolid;
    glow.color = Color::Rgb(255, 214, 140, 50);
    glow.size = {L::kRoomWidth, 2 * L::kRoomWidth};
    glow.sortingOrder = RoomBackdropTemplate::kGroundSortingOrder + 1;
    // Starts dark; the interface controller gets the reference below to switch it with the room's
    // layer.
    light.SetActive(false);
    scene.ui->CraftingLight = &light;

    GameObject& controls = scene.Controls(RoomType::Crafting);
    Pool(room);
    GameObject& tableObject = GameObject::Create("CraftingTableController", &room);
    tableObject.SetActive(false); // wakes once its parts are set
    auto& table = tableObject.AddComponent<CraftingTableController>();
    Table(room, table, controls);
    Multipliers(controls, table);
    // Captures nothing, so the table may keep and call it after Build has returned.
    table.potionTemplate = [](GameObject& parent, const PotionSO& kind) -> PotionController* {
        return &PotionModelTemplate::Build(parent, kind);
    };
    tableObject.SetActive(true);

    MenuButtonTemplate::Build(controls, kRecipeBookButtonName, MenuButtonTemplate::End::Left, "potion/FastTimeForward",
                              "recipe_book_title");
}
