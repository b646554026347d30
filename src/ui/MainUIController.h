#pragma once
#include "core/Enums.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"

#include <string>
#include <utility>
#include <vector>

class Button;
class Canvas;
class CanvasController;
class ChapterPopupDialogController;
class GameObject;
class Image;
class MobSO;
class RoomCanvasController;
class Text;

// The main interface: the room layers, the menu panels of which only one is open at a time, and the
// spawn button with the picture and price of the next spawn.
class MainUIController : public Component {
public:
    using ButtonPanel = std::pair<Ref<Button>, Ref<CanvasController>>;

    Ref<Canvas> RoomsCanvas;
    Ref<GameObject> CraftingLight;
    Ref<Button> SpawnButton;
    Ref<Image> MobImage;
    Ref<Text> MobPriceText;
    Ref<ChapterPopupDialogController> chapterPopupDialogController;
    Ref<CanvasController> GameSettings;
    std::vector<Ref<RoomCanvasController>> roomCanvasControllers;
    // In order; a pair without a panel is skipped.
    std::vector<ButtonPanel> ButtonCanvasGroup;
    std::vector<Ref<Button>> FreeMenuButtonsCollection;
    Ref<GameObject> OpenMenuButton;
    Ref<GameObject> OpenTransitionMenuButton;
    // The dungeon's "opponent replaced" notice (onMobDefeat), set by the scene: the spawn button then
    // shows the new spawn kind.
    Event<>* mobDefeatNotice = nullptr;

    // A menu panel joins the group after creation (panels built by later scene parts).
    void AddMenuPanel(const Ref<Button>& button, const Ref<CanvasController>& panel);

    void EnableCanvas(RoomType roomType);
    void DisableCanvases();
    RoomCanvasController* GetRoomCanvasControllerByRoomType(RoomType roomType) const;
    // Closes every open panel of the group but the pair's own.
    void CloseAllExcept(const ButtonPanel& pair);
    void SetMobPrice(const std::string& text);
    // The dungeon has not reached the chapter of `mob` yet.
    void ShowChapterIsNotFinishedPopup(const MobSO& mob);
    // The spawn button shows the current spawn kind.
    void TryChangeActiveMobImage();

protected:
    void Awake() override;
    void Start() override;

private:
    void WireMenuButton(const ButtonPanel& pair);

    Subscription mobDefeat_;
    Subscription mergeRefused_;
};
