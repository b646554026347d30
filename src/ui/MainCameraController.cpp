/*
 * Moves the camera between rooms by setting targets and letting the update steps chase them. An
 * accepted MoveTo hides the interface, swaps the sky gradient and stores the room's place;
 * FixedUpdate then glides there and calls ShowUI on arrival, while Update blends the sky colours.
 * The flag uiShows links the two halves: departure clears it, and arrival sets it once the layer
 * is open.
 */
#include "ui/MainCameraController.h"

#include "board/GameManager.h"
#include "board/TransitionStrip.h"
#include "core/EnumExtensions.h"
#include "core/GameLogger.h"
#include "core/registry/RoomRegistry.h"
#include "platform/GameObject.h"
#include "platform/SceneSingleton.h"
#include "platform/Time.h"
#include "ui/MainUIController.h"
#include "ui/ReducedMotion.h"

#include <cmath>

namespace {

// The clamp keeps a long step from overshooting the target. With t = 0.19 the eased share is
// 0.0361 * 2.62, about 0.095 of the way.
float SmoothStep(float from, float to, float t)
{
    t = Clamp01(t);
    t = t * t * (3.0f - 2.0f * t);
    return from + (to - from) * t;
}

// A triangle wave between 0 and length: with length 0.1 and t = 0.13 the phase is 0.13 and the
// result 0.1 - 0.03 = 0.07.
float PingPong(double t, float length)
{
    const double period = 2.0 * length;
    const double phase = std::fmod(t, period);
    return static_cast<float>(length - std::fabs(phase - length));
}
} // namespace

void MainCameraController::Awake()
{
    if (!RegisterSceneSingleton(Instance, this, DuplicateRemoval::Component)) return;
    // The sky gets its own copy, so the blending in Update leaves GradientBackgroundMat as it was
    // set.
    dynamicMat = std::make_shared<Material>(GradientBackgroundMat);
    RenderSettings::skybox = dynamicMat;
    if (auto gradient = rooms.GetGradient(RoomType::Main)) inWorkGradient = *gradient;
}

void MainCameraController::Start()
{
    ActiveRoom = RoomType::Main;
    MetaPosition = rooms.GetPos(RoomType::Main);
    MetaRotation = rooms.GetRot(RoomType::Main);
}

void MainCameraController::OnDestroy()
{
    // A duplicate that was turned away in Awake must not clear the real controller's Instance or
    // sky.
    if (Instance.get() != this) return;
    Instance = nullptr;
    if (RenderSettings::skybox == dynamicMat) RenderSettings::skybox.reset();
}

void MainCameraController::Update()
{
    if (dynamicMat) {
        // Each blend starts from the colour already shown, so a share of at most 0.1 per frame
        // still closes in on the target. A gradient with fewer than two keys leaves the remaining
        // colour alone.
        const float t = PingPong(Time::time(), 0.1f);
        const size_t keys = inWorkGradient.colorKeys.size();
        if (keys > 0)
            dynamicMat->SetColor(kTopColor,
                                 Color::Lerp(dynamicMat->GetColor(kTopColor), inWorkGradient.colorKeys[0], t));
        if (keys > 1)
            dynamicMat->SetColor(kBottomColor,
                                 Color::Lerp(dynamicMat->GetColor(kBottomColor), inWorkGradient.colorKeys[1], t));
    }
    swipeDelay += Time::deltaTime();
}

Vec3 MainCameraController::GlideStep(Vec3 current, Vec3 target, float dt, float speed)
{
    const float t = dt * speed;
    return {SmoothStep(current.x, target.x, t), SmoothStep(current.y, target.y, t), SmoothStep(current.z, target.z, t)};
}

void MainCameraController::FixedUpdate()
{
    if (!Camera) return;
    const Transform& place = Camera->transform;
    if (ReducedMotion::On()) {
        // A cut: the next room at once.
        ActivePosition = MetaPosition;
        ActiveRotation = MetaRotation;
    } else {
        // Each step starts from the camera's current place, so the glide slows as it nears the
        // target and arrival has to be judged by a distance, not by equality.
        ActivePosition = GlideStep(place.localPosition, MetaPosition, Time::fixedDeltaTime, CameraTransitionSpeed);
        // The world turns only about z; the other two angles are kept for the record.
        ActiveRotation = GlideStep({ActiveRotation.x, ActiveRotation.y, place.localRotation}, MetaRotation,
                                   Time::fixedDeltaTime, CameraTransitionSpeed);
    }
    ApplyContainerState(ActivePosition, ActiveRotation);
    // Only x decides arrival. While the game is not ready ShowUI returns without setting uiShows,
    // so this tries again on every physics step.
    if (!uiShows && std::fabs(ActivePosition.x - MetaPosition.x) < kArrivalDistance) ShowUI(ActiveRoom);
}

void MainCameraController::ApplyContainerState(Vec3 position, Vec3 rotation)
{
    if (!Camera) return;
    Camera->transform.localPosition = position;
    Camera->transform.localRotation = rotation.z;
}

void MainCameraController::MoveContainerTo(Vec3 pos, Vec3 rot)
{
    MetaPosition = pos;
    MetaRotation = rot;
}

bool MainCameraController::GameReady() const
{
    return GameManager::Instance && GameManager::Instance->isInitialize;
}

bool MainCameraController::MoveTo(RoomType room)
{
    // A refused request returns before anything is changed.
    if (lockedByUI || swipeDelay < kSwipeGuardSeconds) return false;
    HideUIOnMovement();
    LerpSkyboxGradient(room);
    // Raised before ActiveRoom changes: a listener gets the new room as its argument but still
    // reads the old one from ActiveRoom.
    OnRoomChange.Raise(room);
    MoveContainerTo(rooms.GetPos(room), rooms.GetRot(room));
    ActiveRoom = room;
    GameLogger::LogWarning("Move To " + std::string(EnumExtensions::GetName(room)));
    swipeDelay = 0;
    return true;
}

bool MainCameraController::MoveBy(int step)
{
    const auto place = RoomRegistry::IndexOf(ActiveRoom);
    // A room missing from the registry counts as the first. Step -1 from index 0 gives -1 and is
    // refused, so the row of rooms does not wrap around.
    const int next = static_cast<int>(place.value_or(0)) + step;
    if (step == 0 || next < 0 || next >= static_cast<int>(RoomRegistry::Count())) return false;
    return MoveTo(RoomRegistry::At(next).value);
}

void MainCameraController::HideUIOnMovement()
{
    if (!MainUIController || !GameReady()) return;
    MainUIController->DisableCanvases();
    if (GameManager::Instance->TransitionStrip) GameManager::Instance->TransitionStrip->Hide();
    uiShows = false;
}

void MainCameraController::LerpSkyboxGradient(RoomType room)
{
    // Only the target colours change here; Update does the blending. A room without a gradient
    // keeps the previous sky.
    if (auto gradient = rooms.GetGradient(room)) inWorkGradient = *gradient;
}

void MainCameraController::ShowUI(RoomType room)
{
    if (!MainUIController || !GameReady()) return;
    // A layer opened before the camera arrived (the game manager opens the main one when it is ready)
    // must not stay under this room's.
    MainUIController->DisableCanvases();
    MainUIController->EnableCanvas(room);
    // The strip was hidden on departure and simply stays hidden in the crafting room.
    if (room != RoomType::Crafting && GameManager::Instance->TransitionStrip)
        GameManager::Instance->TransitionStrip->Show();
    uiShows = true;
}
