#include "ui/RoomNavigationInput.h"

#include "board/InputController.h"
#include "board/RaycastController.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "ui/MainCameraController.h"

#include <cmath>

int RoomNavigationInput::SwipeStep(Vec2 from, Vec2 to, float screenWidth)
{
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    if (std::fabs(dx) < kMinSwipeShare * screenWidth || std::fabs(dy) > kMaxSlope * std::fabs(dx)) return 0;
    // The finger pulls the world along: a swipe to the left brings in the room on the right.
    return dx < 0 ? 1 : -1;
}

void RoomNavigationInput::Update()
{
    MainCameraController* camera = MainCameraController::Instance.get();
    if (!camera) return;
    if (Input::GetKeyDown(KeyCode::LeftArrow)) camera->MoveBy(-1);
    if (Input::GetKeyDown(KeyCode::RightArrow)) camera->MoveBy(1);
    TrackSwipe();
}

void RoomNavigationInput::TrackSwipe()
{
    // Only presses the world saw count, and none while a panel holds board input off.
    if (Input::GetMouseButtonDown(0) && RaycastController::IsRaycastEnabled()) {
        tracking_ = true;
        pressedAt_ = {Input::mousePosition().x, Input::mousePosition().y};
    }
    if (!tracking_) return;
    if (input && input->dragInfo.HaveCell()) tracking_ = false; // a mob is being dragged
    if (!tracking_ || !Input::GetMouseButtonUp(0)) return;
    tracking_ = false;
    const Vec2 releasedAt{Input::mousePosition().x, Input::mousePosition().y};
    const int step = SwipeStep(pressedAt_, releasedAt, static_cast<float>(Engine::Current().screen().width));
    if (step != 0 && MainCameraController::Instance) MainCameraController::Instance->MoveBy(step);
}
