#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

class GameObject;
class SpriteRenderer;

// Moves the shared mob model: onto a cell, or after the pointer while it is dragged.
class MobMovementController : public Component {
public:
    // A glide towards a local point; scene settings that the board never uses.
    struct MoveInfo {
        float flySpeed = 8;
        float maxFlyTime = 0.5f;
        float tickTime = 0.02f;
    };
    static constexpr float kDragDistance = 12;

    // Distance from the camera at which a dragged mob is held.
    float zPosition = kDragDistance;
    MoveInfo moveInfo;
    // Drawn above the other mobs while dragged, at this sorting order.
    Ref<SpriteRenderer> dragSprite;
    int draggedSortingOrder = 20;

    // The only way a mob lands on a cell: parented to it, at its centre, no longer dragged.
    void MoveToCenter(GameObject& parent);
    bool EnableDragging() const { return enableDragging_; }
    void EnableDragging(bool enable);

protected:
    void Start() override;
    void Update() override;

private:
    bool enableDragging_ = false;
    int restingSortingOrder_ = 0;
};
