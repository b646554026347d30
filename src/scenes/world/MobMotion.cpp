/*
 * Turns sudden changes of a mob's place into motion by comparing each frame with the last. Update
 * looks for a new parent cell, an ended drag or a return to a cell, starts a glide or a pop from
 * it, lets both run down, and writes the result to `motion`, `lift` and `shadow`. The remembered
 * position, parent and flags are stored at the end of Update, after everything that compares
 * against them.
 */
#include "scenes/world/MobMotion.h"

#include "board/CellController.h"
#include "board/MobMovementController.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"
#include "scenes/animation/Easing.h"
#include "ui/ReducedMotion.h"

#include <cmath>

bool MobMotion::Dragged() const
{
    return movement && movement->EnableDragging();
}

bool MobMotion::OnCell() const
{
    const GameObject* parent = gameObject().parent();
    return parent && parent->GetComponentInParent<CellController>() != nullptr;
}

void MobMotion::Start()
{
    lastWorld_ = transform().position();
    wasOnCell_ = OnCell();
    wasDragged_ = Dragged();
    lastParent_ = gameObject().parent();
    if (wasOnCell_) popTime_ = 0;
}

void MobMotion::Update()
{
    const float dt = Time::deltaTime();
    const Transform::World world = transform().world(); // one walk up the parents for both
    const Vec3 now = world.position;
    const bool onCell = OnCell();
    const bool dragged = Dragged();

    if (onCell && !wasOnCell_) {
        // Out of the pool (or made just now): pop up in place.
        popTime_ = 0;
        glide_ = Vec3::Zero();
    } else if (onCell && !dragged && (wasDragged_ || lastParent_.get() != gameObject().parent())) {
        // The offset cancels the jump: a model moved from x 2 to x 5 gets a glide of -3 and is
        // still drawn at 2. Adding to what remains of an earlier glide keeps the picture from
        // skipping.
        const Vec3 jump = lastWorld_ - now;
        if (jump.Length() > 1e-4f && jump.Length() < kMaxGlide) glide_ = glide_ + Vec3{jump.x, jump.y, 0};
    }
    if (!onCell || dragged) glide_ = Vec3::Zero();
    // Exponential decay does not depend on the frame rate: after 0.1 s about a fifth is left
    // (e^-1.6), in however many frames.
    glide_ = glide_ * std::exp(-kGlideRate * dt);
    // With reduced motion a mob lands at once and comes out of the pool at full size.
    if (ReducedMotion::On()) {
        glide_ = Vec3::Zero();
        popTime_ = kPopSeconds;
    }
    if (glide_.Length() < 1e-3f) glide_ = Vec3::Zero();

    liftShare_ = Easing::Approach(liftShare_, dragged ? 1.f : 0.f, kLiftRate, dt);
    popTime_ += dt;
    const float pop = popTime_ < kPopSeconds ? 0.2f + 0.8f * Easing::OutBack(popTime_ / kPopSeconds) : 1;
    const float grow = 1 + (kDragScale - 1) * liftShare_;

    if (motion) {
        // The offset is in world units; the model may stand in a scaled container.
        const Vec3 scale = world.scale;
        // A glide of 1.6 units under a scale of 2 becomes 0.8 locally; a scale near zero counts as
        // 1 to avoid the division.
        const float sx = std::fabs(scale.x) > 1e-6f ? scale.x : 1, sy = std::fabs(scale.y) > 1e-6f ? scale.y : 1;
        motion->transform.localPosition = {glide_.x / sx, glide_.y / sy, motion->transform.localPosition.z};
        motion->transform.localScale = {pop * grow, pop * grow, 1};
    }
    if (lift) lift->transform.localPosition.y = kDragLift * liftShare_;
    if (shadow) shadow->color.a = kDragShadowAlpha * liftShare_;
    Follow();

    lastWorld_ = now;
    wasOnCell_ = onCell;
    wasDragged_ = dragged;
    lastParent_ = gameObject().parent();
}

void MobMotion::Follow()
{
    if (!body) return;
    // Sorting orders are copied every frame, so the shadow and followers keep their layers when
    // the body's order changes.
    if (shadow) shadow->sortingOrder = body->sortingOrder - 1;
    for (auto& [picture, above] : followers)
        if (picture) picture->sortingOrder = body->sortingOrder + above;
}
