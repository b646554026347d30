/*
 * Builds the controls that move the player between rooms and the camera controller behind them.
 * Build makes the controller on an inactive object, then the opener, the sliding menu and the home
 * buttons, links the switch buttons to one another, and activates the controller's object last.
 * The menu's canvas holds the open or closed state: the clips' events switch it, and the opener
 * reads it to choose the next trigger. Names and positions follow the room registry, so a new row
 * there gets its viewpoint and menu button without a change here.
 */
#include "scenes/RoomNavigationBuilder.h"

#include "board/InputController.h"
#include "core/EnumExtensions.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "scenes/DisabledButtonSprite.h"
#include "scenes/InterfaceLayout.h"
#include "scenes/MainSceneContext.h"
#include "scenes/art/RoomLook.h"
#include "scenes/art/SpriteIds.h"
#include "scenes/rooms/RoomParts.h"
#include "scenes/templates/UiElements.h"
#include "scenes/world/SkyGradient.h"
#include "ui/AudioHelper.h"
#include "ui/MainCameraController.h"
#include "ui/MainUIController.h"
#include "ui/RoomCanvasController.h"
#include "ui/RoomNavigationInput.h"
#include "ui/SwitchRoomButton.h"

#include <array>
#include <vector>

namespace {
using IL = InterfaceLayout;
constexpr Vec2 kButtonSize{150, 56};
constexpr float kGap = 6;
constexpr float kMenuSeconds = 0.12f;
// Under the top bar at the right, over the sky where no cell stands.
constexpr float kMenuTop = IL::kEdgeMargin + IL::kBarHeight + kGap;
constexpr float kMenuRight = IL::kEdgeMargin;

Color Of(Rgba c)
{
    return Color::Rgb(c.r, c.g, c.b, c.a);
}

// Serves both object names and text keys, for example "RoomButton:" or "room_name_" followed by
// the enum's name, so renaming an enum value changes both.
std::string Key(const char* prefix, RoomType room)
{
    return std::string(prefix) + std::string(EnumExtensions::GetName(room));
}

MainCameraController& Controller(MainSceneContext& scene)
{
    GameObject& object = GameObject::Create(RoomNavigationBuilder::kControllerName);
    // Stays inactive until Build has set everything, so that the controller does not start with
    // fields or viewpoints still lacking.
    object.SetActive(false);
    auto& camera = object.AddComponent<MainCameraController>();
    camera.Camera = scene.camera;
    camera.MainUIController = scene.ui;
    camera.CameraTransitionSpeed = scene.settings.camera.transitionSpeed;
    for (const RoomRow& row : RoomRegistry::Rows()) {
        const RoomType room = row.value;
        const RoomLook& look = RoomParts::Look(scene, room);
        camera.rooms.coordsList.push_back(
            {room,
             {scene.settings.RoomX(room), scene.settings.camera.height, scene.settings.camera.z},
             {},
             {{Of(look.skyTop), Of(look.skyBottom)}}});
    }
    // The sky and the camera are put straight at the main room, so the scene opens there without a
    // glide. GetPos reads the list filled by the loop above, so this has to come after it.
    const RoomLook& main = RoomParts::Look(scene, RoomType::Main);
    camera.GradientBackgroundMat.SetColor(SkyGradient::kTopColor, Of(main.skyTop));
    camera.GradientBackgroundMat.SetColor(SkyGradient::kBottomColor, Of(main.skyBottom));
    scene.camera->transform.localPosition = camera.rooms.GetPos(RoomType::Main);
    return camera;
}

Button& TextButton(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 offset,
                   const std::string& labelKey, int fontSize)
{
    GameObject& object = UiElements::Box(name, parent, anchor, size, offset);
    Button& button = UiElements::AddButton(object, SpriteIds::kButtonBlue, labelKey, fontSize);
    auto& grey = object.AddComponent<DisabledButtonSprite>();
    grey.button = &button;
    grey.picture = object.GetComponent<Image>();
    // The same sprite as given to AddButton above, so that an enabled button keeps its look.
    grey.normalSprite = SpriteIds::kButtonBlue;
    grey.disabledSprite = SpriteIds::kButtonDisabled;
    return button;
}

// "Open" shows the menu's canvas at once and slides it in; "Close" slides it out and hides it.
void MenuClips(Animator& animator, Canvas& canvas)
{
    // The clips' events outlive this call, so they hold a Ref and test it before touching the
    // canvas.
    Ref<Canvas> target(&canvas);
    auto slide = [](bool in) {
        return [in](GameObject& menu, float t) {
            // The share runs from 0 to 1 over the clip. At 0.03 s it is 0.25: an opening menu is
            // still 0.75 of its way out to the right, a closing one has gone 0.25 of it. The clamp
            // makes a late sample end exactly in place or fully out.
            float share = t / kMenuSeconds;
            share = share < 0 ? 0 : (share > 1 ? 1 : share);
            if (auto* rect = menu.GetComponent<RectTransform>())
                rect->displacement = {(in ? 1 - share : share) * (kButtonSize.x + kMenuRight), 0};
        };
    };
    AnimationClip open;
    open.name = RoomNavigationBuilder::kOpenTrigger;
    open.length = kMenuSeconds;
    open.events.push_back({0, "MenuOn", [target] {
                               if (target) target->SetEnabled(true);
                           }});
    open.sample = slide(true);
    animator.AddClip(std::move(open));
    AnimationClip close;
    close.name = SwitchRoomButton::kCloseTrigger;
    close.length = kMenuSeconds;
    // Hiding waits for the end of the slide; at time 0 the menu would vanish before it moved.
    close.events.push_back({kMenuSeconds, "MenuOff", [target] {
                                if (target) target->SetEnabled(false);
                            }});
    close.sample = slide(false);
    animator.AddClip(std::move(close));
}

std::vector<SwitchRoomButton*> Menu(MainSceneContext& scene, GameObject& opener)
{
    GameObject& menu = UiElements::Box(RoomNavigationBuilder::kMenuName, *scene.hud, {1, 0}, {0, 0});
    auto* rect = menu.GetComponent<RectTransform>();
    // Both anchors lie on the top right corner, so the offsets alone give the size, with y running
    // downwards. The menu starts one button and one gap below kMenuTop, leaving that place to the
    // opener; four rooms make it 4 * (56 + 6) = 248 high.
    rect->anchorMin = rect->anchorMax = {1, 0};
    rect->offsetMin = {-kMenuRight - kButtonSize.x, kMenuTop + kButtonSize.y + kGap};
    const auto rooms = static_cast<float>(RoomRegistry::Count());
    rect->offsetMax = {-kMenuRight, kMenuTop + kButtonSize.y + kGap + rooms * (kButtonSize.y + kGap)};
    auto& canvas = menu.AddComponent<Canvas>();
    // Only the canvas is switched off, not the object: the animator on the same object has to take
    // the open trigger.
    canvas.SetEnabled(false);
    auto& animator = menu.AddComponent<Animator>();
    MenuClips(animator, canvas);

    std::vector<SwitchRoomButton*> row;
    for (size_t i = 0; i < RoomRegistry::Count(); ++i) {
        const RoomType room = RoomRegistry::At(i).value;
        // The offset is to the button's centre, so the rows lie at 28, 90, 152 and so on below the
        // menu's top.
        Button& button = TextButton(menu, RoomNavigationBuilder::RoomButtonName(room), {0.5f, 0}, kButtonSize,
                                    {0, kButtonSize.y / 2 + static_cast<float>(i) * (kButtonSize.y + kGap)},
                                    Key("room_name_", room), 22);
        auto& switcher = button.gameObject().AddComponent<SwitchRoomButton>();
        switcher.RoomType = room;
        // The animator the opener triggers too, so choosing a room can close the menu.
        switcher._menuAnimator = &animator;
        switcher.button = &button;
        row.push_back(&switcher);
        scene.ui->FreeMenuButtonsCollection.emplace_back(&button);
    }

    Ref<Animator> menuAnimator(&animator);
    Ref<Canvas> menuCanvas(&canvas);
    opener.GetComponent<Button>()->onClick.AddListener([menuAnimator, menuCanvas] {
        if (!menuAnimator || !menuCanvas) return;
        // The canvas is enabled from the start of the opening slide to the end of the closing one,
        // so a press during either slide sends the close trigger.
        menuAnimator->SetTrigger(menuCanvas->enabled() ? SwitchRoomButton::kCloseTrigger
                                                       : RoomNavigationBuilder::kOpenTrigger);
    });
    return row;
}

GameObject& Opener(MainSceneContext& scene)
{
    // Boxes are placed by their centre, hence the half sizes; the opener's right edge then lines
    // up with the menu's.
    GameObject& object = UiElements::Box(RoomNavigationBuilder::kMenuButtonName, *scene.hud, {1, 0}, kButtonSize,
                                         {-kMenuRight - kButtonSize.x / 2, kMenuTop + kButtonSize.y / 2});
    UiElements::AddButton(object, SpriteIds::kButton, "room_menu", 22);
    object.AddComponent<AudioHelper>(SoundType::tick, SwitchRoomButton::kMoveVolume, HapticType::LightImpact);
    scene.ui->OpenMenuButton = &object;
    return object;
}

// On every overlay that can show: back to the main room.
std::vector<SwitchRoomButton*> HomeButtons(MainSceneContext& scene)
{
    std::vector<SwitchRoomButton*> homes;
    for (const RoomRow& row : RoomRegistry::Rows()) {
        // A room open from the start has no locked overlay to leave. With the default levels,
        // Mining (3) and Crafting (5) get a button, Main and Dungeon none.
        if (scene.settings.RoomSettings(row.value).levelToUnlock <= 0) continue;
        RoomCanvasController& layer = scene.Layer(row.value);
        if (!layer.popupCanvasGroup) continue;
        Button& button =
            TextButton(layer.popupCanvasGroup->gameObject(), RoomNavigationBuilder::HomeButtonName(row.value),
                       {0.5f, 0.9f}, {320, 64}, {}, "room_go_home", 26);
        auto& home = button.gameObject().AddComponent<SwitchRoomButton>();
        // Marks the button as standing on an overlay; unlike the row's buttons it is given no room
        // and no menu animator.
        home.popupButton = true;
        home.button = &button;
        homes.push_back(&home);
    }
    return homes;
}

// Each button of the row knows the others and the home buttons; each home button knows the row.
void LinkRow(const std::vector<SwitchRoomButton*>& row, const std::vector<SwitchRoomButton*>& homes)
{
    // With four rooms and two home buttons, each row button gets 3 + 2 = 5 others and each home
    // button gets 4; home buttons are not linked to one another.
    for (SwitchRoomButton* button : row) {
        for (SwitchRoomButton* other : row)
            if (other != button) button->OtherSwitchButtons.emplace_back(other);
        for (SwitchRoomButton* home : homes) button->OtherSwitchButtons.emplace_back(home);
    }
    for (SwitchRoomButton* home : homes)
        for (SwitchRoomButton* button : row) home->OtherSwitchButtons.emplace_back(button);
}
} // namespace

// The tutorial finds the menu's buttons by this name, so Menu has to name them through it as well.
std::string RoomNavigationBuilder::RoomButtonName(RoomType room)
{
    return Key("RoomButton:", room);
}

std::string RoomNavigationBuilder::HomeButtonName(RoomType room)
{
    return Key("HomeButton:", room);
}

void RoomNavigationBuilder::Build(MainSceneContext& scene)
{
    MainCameraController& camera = Controller(scene);
    GameObject& opener = Opener(scene);
    // The opener must exist by now, since Menu adds its listener to it. C++ does not fix which of
    // the two arguments is built first, so neither may rely on the other.
    LinkRow(Menu(scene, opener), HomeButtons(scene));

    auto& keys = camera.gameObject().AddComponent<RoomNavigationInput>();
    keys.input = scene.input;
    // Last, once the viewpoints and the key input are in place.
    camera.gameObject().SetActive(true);
}
