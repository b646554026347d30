/*
 * Wires a room button in two stages: Awake finds the Button, then Start attaches the click
 * listener and, for a row button, the room-change subscription. A click goes no further than the
 * camera's MoveTo. The row is updated separately, when OnRoomChange reaches the button whose room
 * matches.
 */
#include "ui/SwitchRoomButton.h"

#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/AudioController.h"
#include "ui/MainCameraController.h"

void SwitchRoomButton::Awake()
{
    if (!button) button = GetComponent<Button>();
}

void SwitchRoomButton::Start()
{
    Init();
}

void SwitchRoomButton::Init()
{
    if (!button) return;
    Ref<SwitchRoomButton> self(this);
    button->onClick.AddListener([self] {
        if (self) self->OnClick();
    });
    if (!popupButton)
        roomChange_ = MainCameraController::OnRoomChange.Subscribe([self](::RoomType room) {
            if (self) self->OnAcceptedMove(room);
        });
    // The main room's row button marks itself as current at once, without waiting for a room
    // change. This plays the move sound too.
    if (!popupButton && RoomType == ::RoomType::Main) EnableOtherButtons();
}

void SwitchRoomButton::Invoke()
{
    if (button) button->Click();
}

void SwitchRoomButton::OnClick()
{
    MainCameraController* camera = MainCameraController::Instance.get();
    if (!camera) return;
    const ::RoomType target = popupButton ? ::RoomType::Main : RoomType;
    // A refused move ends here, so the Close trigger fires only for a move the camera took.
    if (!camera->MoveTo(target)) return;
    if (!popupButton && _menuAnimator) _menuAnimator->SetTrigger(kCloseTrigger);
}

void SwitchRoomButton::OnAcceptedMove(::RoomType room)
{
    if (room == RoomType) EnableOtherButtons();
}

void SwitchRoomButton::EnableOtherButtons()
{
    if (button) button->interactable = false;
    for (const auto& other : OtherSwitchButtons)
        if (other && other->button) other->button->interactable = true;
    // The loop above has just turned on the main room's row button as well. For the home button
    // that room is the destination, so it goes off again, which is why this step comes second.
    if (popupButton)
        for (const auto& other : OtherSwitchButtons)
            if (other && other->RoomType == ::RoomType::Main && !other->popupButton) {
                if (other->button) other->button->interactable = false;
                break;
            }
    AudioController::PlayOneShotByTypeUI(SoundType::move, kMoveVolume, HapticType::LightImpact);
}
