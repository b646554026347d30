#include "scenes/TutorialBuilder.h"

#include "services/Analytics.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ScriptTargets.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/InterfaceLayer.h"
#include "scenes/MainSceneContext.h"
#include "scenes/RoomNavigationBuilder.h"
#include "scenes/art/SpriteIds.h"
#include "scenes/rooms/DungeonRoomBuilder.h"
#include "scenes/rooms/MainRoomBuilder.h"
#include "scenes/rooms/PotionsButtons.h"
#include "scenes/templates/NewPopupTemplate.h"
#include "scenes/templates/PanelTemplate.h"
#include "scenes/templates/UiElements.h"
#include "tutorial/TutorialExtra.h"
#include "tutorial/TutorialHelpObject.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialObject.h"
#include "tutorial/TutorialPointer.h"
#include "ui/MainUIController.h"
#include "ui/NewPopupCanvas.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {
constexpr Vec2 kBoxSize{500, 136};
constexpr float kBoxTop = 178; // under the top bar, above the pop-ups' windows
constexpr float kBoxLow = 550; // over the board's lower rows, clear of the spawner cells and the strip
constexpr Vec2 kPointerSize{56, 52};
constexpr float kCellGap = 40; // an arrow over a cell stands clear of the mob on it
constexpr Color kDim = Color::Rgb(0, 0, 0, 60);

// What the player can press besides the step's own control; a step that waits for a drag or a pop-up
// turns them off so that a stray press cannot skip it.
const std::vector<std::string> kMenus = {MainRoomBuilder::kUpgradesButtonName, MainRoomBuilder::kSettingsButtonName,
                                         RoomNavigationBuilder::kMenuButtonName, PotionsButtons::kName};
const std::string kSpawn = "SpawnButton";
const std::string kOk = PanelTemplate::ControlName("okButton", NewPopupTemplate::kName);
const std::string kBackdrop = PanelTemplate::ControlName("backgroundCloseButton", NewPopupTemplate::kName);

enum class Copy { None, NewMobName, SpawnPrice };

// One step. Steps that the spawn button or a help button ends must disable and hide nothing: those
// ends do not give anything back.
struct Step {
    bool disableRaycast;
    std::vector<std::string> disable; // buttons by name
    std::vector<std::string> hide;    // objects by name
    std::string pointAt;              // a button or a board cell ("mob:0"); empty: no arrow
    std::string targetButton;         // pressed when the step ends
    bool help = false;
    Copy copy = Copy::None;
    float boxCentre = kBoxTop;
};

std::vector<std::string> With(std::vector<std::string> list, const std::string& more)
{
    list.push_back(more);
    return list;
}

std::vector<Step> Steps()
{
    const std::string ad = DungeonRoomBuilder::kUsePotionByAdButtonName;
    const std::string damage = DungeonRoomBuilder::kDamageButtonName;
    const std::vector<std::string> board = With(kMenus, kSpawn);
    // The potions menu would use the halving potion without the dungeon's own button, which the step waits for.
    const std::vector<std::string> room = {RoomNavigationBuilder::kMenuButtonName, PotionsButtons::kName,
                                           PotionsButtons::Name(RoomType::Dungeon)};
    return {
        {true, {kBackdrop}, {}, kOk, {}, false, Copy::NewMobName},       // 0 the first kind
        {true, {}, {}, kSpawn, {}, false, Copy::SpawnPrice},             // 1 buy
        {true, {}, {}, kSpawn, {}},                                      // 2 buy again
        {false, board, {}, "mob:0", {}},                                 // 3 merge
        {false, board, {}, "spawner:0", {}, false, Copy::None, kBoxLow}, // 4 onto the spawner
        {true, {}, {}, "transition:0", {}, true, Copy::None, kBoxLow},   // 5 coins, the strip
        {true, {}, {}, kSpawn, {}},                                      // 6 buy a fighter
        {false,
         board,
         {},
         "transition:0",
         RoomNavigationBuilder::RoomButtonName(RoomType::Dungeon)},       // 7 onto the strip
        {false, room, {ad}, "fighting:0", {}},                            // 8 onto the fighting cell
        {true, room, {ad}, damage, {}},                                   // 9 tap
        {true, room, {ad}, damage, {}},                                   // 10 the free potion
        {true, room, {ad}, DungeonRoomBuilder::kUsePotionButtonName, {}}, // 11 use it
        {true, room, {ad}, damage, {}},                                   // 12 beat the boss
        {true, {kBackdrop}, {ad}, kOk, RoomNavigationBuilder::RoomButtonName(RoomType::Main)}, // 13 the new kind
    };
}

bool IsCellName(const std::string& name)
{
    for (const char* prefix : {"mob:", "spawner:", "transition:", "fighting:"})
        if (name.rfind(prefix, 0) == 0) return true;
    return false;
}

GameObject* FindObject(const std::string& name)
{
    GameObject* object = Engine::Current().FindObjectByName(name, true);
    if (!object) throw std::logic_error("The tutorial's step names \"" + name + "\", which the scene lacks");
    return object;
}

Button* FindButton(const MainSceneContext& scene, const std::string& name);

// Every button of that name: some controls stand in every room's layer.
std::vector<Button*> FindButtons(const MainSceneContext& scene, const std::string& name)
{
    std::vector<Button*> buttons;
    for (const RoomRow& room : RoomRegistry::Rows())
        if (GameObject* object = scene.Controls(room.value).Find(name))
            if (Button* button = object->GetComponent<Button>()) buttons.push_back(button);
    if (buttons.empty()) buttons.push_back(FindButton(scene, name));
    return buttons;
}

Button* FindButton(const MainSceneContext& scene, const std::string& name)
{
    if (Button* button = scene.FindButton(name)) return button;
    Button* button = FindObject(name)->GetComponent<Button>();
    if (!button) throw std::logic_error("The tutorial's step names \"" + name + "\", which is no button");
    return button;
}

void Pointer(const MainSceneContext& scene, GameObject& panel, const std::string& name, const std::string& target)
{
    GameObject& object = UiElements::Box(name, panel, {0, 0}, kPointerSize);
    UiElements::AddImage(object, SpriteIds::kPointer).raycastTarget = false;
    object.AddComponent<TutorialExtra>();
    auto& pointer = object.AddComponent<TutorialPointer>();
    if (IsCellName(target)) {
        // Cells are built when the game manager starts, after the tutorial.
        pointer.gap = kCellGap;
        pointer.findTarget = [target] { return ScriptTargets::Resolve(target); };
    } else {
        pointer.target = &FindButton(scene, target)->gameObject();
    }
}

Text* CopySource(const MainSceneContext& scene, Copy copy)
{
    switch (copy) {
    case Copy::NewMobName: return NewPopupCanvas::Instance ? NewPopupCanvas::Instance->description.get() : nullptr;
    case Copy::SpawnPrice: return scene.ui->MobPriceText.get();
    case Copy::None: break;
    }
    return nullptr;
}

TutorialObject& Panel(const MainSceneContext& scene, GameObject& root, size_t index, const Step& step)
{
    const std::string number = std::to_string(index);
    GameObject& panel = UiElements::Stretch("TutorialStep:" + number, root);
    panel.SetActive(false);
    // The dimmer and the texts never take a press: the step's own control lies under them.
    UiElements::AddImage(UiElements::Stretch("Dimmer", panel), "", kDim).raycastTarget = false;
    GameObject& box = UiElements::Box("Box", panel, {0.5f, 0}, kBoxSize, {0, step.boxCentre});
    Image& back = UiElements::AddImage(box, SpriteIds::kPanel);
    back.type = Image::Type::Sliced;
    back.raycastTarget = false;
    const bool extraRow = step.copy != Copy::None || step.help;
    Text& text = UiElements::Label("TutorialText:" + number, box, "tutorial_step_" + number, 26, {0.5f, 0},
                                   {kBoxSize.x - 36, extraRow ? 80.0f : 112.0f}, {0, extraRow ? 48.0f : 68.0f},
                                   TextAnchor::MiddleCenter);
    text.raycastTarget = false;

    auto& object = panel.AddComponent<TutorialObject>();
    object.disableRaycast = step.disableRaycast;
    for (const std::string& name : step.disable)
        for (Button* button : FindButtons(scene, name)) object.disableButtons.emplace_back(button);
    for (const std::string& name : step.hide) object.activeObjects.emplace_back(FindObject(name));
    if (!step.targetButton.empty()) object.targetButton = FindButton(scene, step.targetButton);
    if (Text* source = CopySource(scene, step.copy)) {
        Text& copy = UiElements::Label("TutorialCopy:" + number, box, "", 30, {0.5f, 1}, {kBoxSize.x - 200, 40},
                                       {0, -28}, TextAnchor::MiddleCenter);
        copy.bold = true;
        object.copyTextInfo.push_back({&source->gameObject(), &copy});
    }
    if (step.help) {
        GameObject& help = UiElements::Box("TutorialHelpButton:" + number, box, {1, 1}, {150, 44}, {-90, -30});
        auto& helper = help.AddComponent<TutorialHelpObject>();
        helper.button = &UiElements::AddButton(help, SpriteIds::kButtonBlue, "tutorial_next", 24);
    }
    if (!step.pointAt.empty()) Pointer(scene, panel, "TutorialPointer:" + number, step.pointAt);
    return object;
}
} // namespace

void TutorialBuilder::Build(MainSceneContext& scene)
{
    GameObject& root = GameObject::Create(kName);
    root.SetActive(false);
    root.AddComponent<RectTransform>().SetStretch();
    auto& canvas = root.AddComponent<Canvas>();
    canvas.sortingOrder = SortingOrder(InterfaceLayer::Tutorial);
    canvas.useSafeArea = true;
    auto& tutorial = root.AddComponent<TutorialManager>();
    tutorial.logEvent.Set([](const std::string& event) { Analytics::LogEvent(event); });
    const std::vector<Step> steps = Steps();
    for (size_t i = 0; i < steps.size(); ++i) tutorial.tutorialObjects.emplace_back(&Panel(scene, root, i, steps[i]));
    root.SetActive(true);
}
