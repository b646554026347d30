#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

#include <utility>
#include <vector>

class GameObject;
class MobMovementController;
class SpriteRenderer;

// How a mob model moves between its places, on top of what its clips do to the body:
// - a mob landing on a cell (a drop, a swap) glides there from where it was drawn; a mob whose cell
//   moves (the strip going along with the camera) moves with it;
// - a mob that comes out of the pool pops up from small;
// - a dragged mob is lifted and grows a little over a shadow on the ground.
// The model's own transform is left to the cell and the drag; this moves `motion` (under the model)
// and `lift` (under `motion`, above the body).
class MobMotion : public Component {
public:
    static constexpr float kGlideRate = 16; // per second; about 0.2 s to settle
    static constexpr float kLiftRate = 18;
    static constexpr float kPopSeconds = 0.3f;
    static constexpr float kDragLift = 0.45f; // world units
    static constexpr float kDragScale = 1.15f;
    static constexpr float kDragShadowAlpha = 1;
    // Jumps longer than this are teleports (to or from the pool), not moves.
    static constexpr float kMaxGlide = 30;

    Ref<GameObject> motion;
    Ref<GameObject> lift;
    Ref<MobMovementController> movement;
    Ref<SpriteRenderer> body;   // its sorting order leads the others'
    Ref<SpriteRenderer> shadow; // drawn just under the body
    // Pictures drawn with the body (tools in the hands), by sorting order above the body.
    std::vector<std::pair<Ref<SpriteRenderer>, int>> followers;

    bool Dragged() const;
    // Remaining glide offset (world units) and lift share (0 resting .. 1 lifted).
    Vec3 GlideOffset() const { return glide_; }
    float LiftShare() const { return liftShare_; }
    bool Popping() const { return popTime_ < kPopSeconds; }
    // The model went back to the pool: its next cell is a fresh start, not a move.
    void Parked() { wasOnCell_ = false; }

protected:
    void Start() override;
    void Update() override;

private:
    bool OnCell() const;
    void Follow();

    Vec3 lastWorld_;
    bool wasOnCell_ = false;
    bool wasDragged_ = false;
    Ref<GameObject> lastParent_;
    Vec3 glide_;
    float liftShare_ = 0;
    float popTime_ = kPopSeconds;
};
