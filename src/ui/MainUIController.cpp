/*
 * Connects the main interface's buttons, room layers and menu panels. Awake closes the room layers
 * and wires the menu buttons, and Start sets up the spawn button and its picture; after that
 * everything runs from clicks and notices. Listeners hold a Ref to the controller and test it
 * first, because a button or event may outlive it. Room layers and menu panels are separate
 * groups: closing one does not touch the other.
 */
#include "ui/MainUIController.h"

#include "board/BoardEvents.h"
#include "board/GameManager.h"
#include "board/MobPicture.h"
#include "board/MobsDatabase.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "ui/CanvasController.h"
#include "ui/ChapterPopupDialogController.h"
#include "ui/RoomCanvasController.h"

void MainUIController::Awake()
{
    DisableCanvases();
    for (const ButtonPanel& pair : ButtonCanvasGroup) WireMenuButton(pair);
    Ref<MainUIController> self(this);
    // The dungeon has not reached the chapter the merge would open.
    mergeRefused_ = BoardEvents::mergeRefused.Subscribe([self](const MobSO& mob) {
        if (self) self->ShowChapterIsNotFinishedPopup(mob);
    });
    for (const auto& button : FreeMenuButtonsCollection) {
        if (!button) continue;
        button->onClick.AddListener([self] {
            if (!self) return;
            if (self->OpenMenuButton) self->OpenMenuButton->SetActive(true);
            if (self->OpenTransitionMenuButton) self->OpenTransitionMenuButton->SetActive(true);
        });
    }
}

void MainUIController::WireMenuButton(const ButtonPanel& pair)
{
    if (!pair.first) return;
    Ref<MainUIController> self(this);
    // The pair is captured by value because AddMenuPanel can grow the vector and move its
    // elements. The click only closes the other panels; it does not open the pair's own.
    pair.first->onClick.AddListener([self, pair] {
        if (self) self->CloseAllExcept(pair);
    });
}

// Meant for use after Awake, which wires every pair already in the group; a pair added earlier
// would get its listener twice.
void MainUIController::AddMenuPanel(const Ref<Button>& button, const Ref<CanvasController>& panel)
{
    ButtonCanvasGroup.emplace_back(button, panel);
    WireMenuButton(ButtonCanvasGroup.back());
}

void MainUIController::Start()
{
    if (SpawnButton)
        SpawnButton->SetOnlyListener([] {
            // The spawn comes first, so the price is updated from the state it leaves behind.
            GameManager::SpawnMob();
            GameManager::UpdateMobPrice();
        });
    TryChangeActiveMobImage();
    GameManager::UpdateMobPrice();
    // The scene has to set the notice before Start; without it the picture is set here once and
    // does not follow defeats.
    if (mobDefeatNotice) {
        Ref<MainUIController> self(this);
        mobDefeat_ = mobDefeatNotice->Subscribe([self] {
            if (self) self->TryChangeActiveMobImage();
        });
    }
}

void MainUIController::EnableCanvas(RoomType roomType)
{
    // A room without a layer opens nothing, yet the shared canvas is still enabled. Other layers
    // are not closed here, so callers run DisableCanvases first.
    if (RoomCanvasController* layer = GetRoomCanvasControllerByRoomType(roomType)) layer->Open();
    if (CraftingLight) CraftingLight->SetActive(roomType == RoomType::Crafting);
    if (RoomsCanvas) RoomsCanvas->SetEnabled(true);
}

void MainUIController::DisableCanvases()
{
    for (const auto& layer : roomCanvasControllers)
        if (layer) layer->Close();
    if (RoomsCanvas) RoomsCanvas->SetEnabled(false);
    if (CraftingLight) CraftingLight->SetActive(false);
}

RoomCanvasController* MainUIController::GetRoomCanvasControllerByRoomType(RoomType roomType) const
{
    for (const auto& layer : roomCanvasControllers)
        if (layer && layer->RoomType == roomType) return layer.get();
    return nullptr;
}

void MainUIController::CloseAllExcept(const ButtonPanel& pair)
{
    for (const ButtonPanel& other : ButtonCanvasGroup) {
        if (other.first == pair.first && other.second == pair.second) continue;
        // Panels already closed are skipped, so Close and whatever an override does in it run only
        // for an open one.
        if (other.second && other.second->isEnabled) other.second->Close();
    }
}

void MainUIController::SetMobPrice(const std::string& text)
{
    if (MobPriceText) MobPriceText->text = text;
}

void MainUIController::ShowChapterIsNotFinishedPopup(const MobSO& mob)
{
    if (chapterPopupDialogController) chapterPopupDialogController->InitializePopup(mob);
}

void MainUIController::TryChangeActiveMobImage()
{
    const auto& catalogue = MobsDatabase::Instance();
    const MobSO* current = catalogue ? catalogue->GetActiveMob() : nullptr;
    // Without a catalogue or an active mob the last picture stays.
    if (MobImage && current) MobImage->sprite = MobPicture::SpriteId(*current);
}
