#pragma once
#include "core/Enums.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"

#include <vector>

class Animator;
class Button;

// One button of the room row, or the home button of a locked overlay (popupButton), which always goes
// to the main room. A press asks the camera to move; the row changes only when the camera took the
// move, whoever asked for it (a button, an arrow key, a swipe): the button of the room the camera now
// heads for turns off and the others on.
class SwitchRoomButton : public Component {
public:
    static constexpr const char* kCloseTrigger = "Close";
    static constexpr float kMoveVolume = 0.3f;

    ::RoomType RoomType = ::RoomType::Main;
    Ref<Animator> _menuAnimator;
    Ref<Button> button; // found on the object when not set
    std::vector<Ref<SwitchRoomButton>> OtherSwitchButtons;
    bool popupButton = false;

    void Init();
    // A click of its own button.
    void Invoke();
    void EnableOtherButtons();

protected:
    void Awake() override;
    void Start() override;

private:
    void OnClick();
    void OnAcceptedMove(::RoomType room);

    Subscription roomChange_;
};
