#pragma once
#include "core/Enums.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Material.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/ScopedStatic.h"
#include "ui/Rooms.h"

#include <memory>

class GameObject;
class MainUIController;

// The one camera that looks at one room at a time. A move request sets the target room at once; the
// camera glides there on the physics step, the sky blends towards the room's colours every frame, and
// once the camera is (almost) there the room's interface layer shows. Requests closer than 0.1 s to
// the last accepted one, or made while lockedByUI is set, are ignored.
class MainCameraController : public Component {
public:
    static constexpr float kSwipeGuardSeconds = 0.1f;
    static constexpr float kArrivalDistance = 1.0f;
    static constexpr const char* kTopColor = "_TopColor";
    static constexpr const char* kBottomColor = "_BottomColor";

    // The room the camera is at or moving to; room effects play only here.
    static inline SceneScoped<RoomType> ActiveRoom{RoomType::Main};
    // Raised at every accepted move, with its room.
    static inline SceneScoped<Event<RoomType>> OnRoomChange;
    static inline SceneScoped<Ref<MainCameraController>> Instance;

    Vec3 ActivePosition, ActiveRotation;
    Vec3 MetaPosition, MetaRotation;
    float CameraTransitionSpeed = 9.5f;
    Ref<GameObject> Camera;
    bool lockedByUI = false;
    Material GradientBackgroundMat;
    ::Rooms rooms;
    // Without it arrival and departure leave the interface alone.
    Ref<::MainUIController> MainUIController;

    std::shared_ptr<Material> dynamicMat;
    Gradient inWorkGradient;
    // Seconds since the last accepted move; starts open.
    float swipeDelay = kSwipeGuardSeconds;
    bool uiShows = false;

    // Each returns whether the camera took the request.
    bool MoveToMain() { return MoveTo(RoomType::Main); }
    bool MoveToMining() { return MoveTo(RoomType::Mining); }
    bool MoveToDungeon() { return MoveTo(RoomType::Dungeon); }
    bool MoveToCrafting() { return MoveTo(RoomType::Crafting); }
    bool MoveTo(RoomType room);
    // The room beside the active one (-1 left, +1 right), if there is one; the same request as a button.
    bool MoveBy(int step);

    void ShowUI(RoomType room);
    void HideUIOnMovement();
    void LerpSkyboxGradient(RoomType room);
    void MoveContainerTo(Vec3 pos, Vec3 rot);
    void ApplyContainerState(Vec3 position, Vec3 rotation);

    // One glide step of `dt` seconds from the current place towards the target.
    static Vec3 GlideStep(Vec3 current, Vec3 target, float dt, float speed);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    bool GameReady() const;
};
