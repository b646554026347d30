/*
 * Runs six kinds of motion twice, with the reducedMotion setting on and then off, and checks
 * whether the moving transform ever leaves its pose. Each table entry builds its object, sets it
 * going and hands back the transform to watch. The test puts the setting in place first, starts
 * the motion, samples the pose after one step and compares it over the next 40. Every run has its
 * own game and user.
 */
#include "board/MobController.h"
#include "core/RuntimeDB.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/ScopedStatic.h"
#include "platform/SpriteRenderer.h"
#include "rooms/dungeon/MobTakenDamageController.h"
#include "scenes/animation/DungeonClips.h"
#include "scenes/animation/PulseClip.h"
#include "scenes/templates/MobModelTemplate.h"
#include "support/TestGame.h"
#include "ui/BounceReceiver.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
// One moving thing: `start` builds it and sets it going; `watched` is the transform that moves.
struct Mover {
    const char* name;
    // Called once per setting, so it has to build new objects each time instead of returning
    // shared ones.
    std::function<Transform*()> start;
};

// The tolerances keep float rounding from counting as motion: a shift of 0.00005 is still, one of
// 0.001 is not.
bool Still(const Transform& now, const Vec3& position, const Vec3& scale, float rotation)
{
    const Vec3 p = now.localPosition, s = now.localScale;
    return (p - position).Length() < 1e-4f && (s - scale).Length() < 1e-4f &&
           std::fabs(now.localRotation - rotation) < 1e-3f;
}

Transform* BodyOf(MobController& mob)
{
    return &mob.material->transform();
}

const Mover kMovers[] = {
    {"an idle mob's breath",
     [] {
         MobController& mob = MobModelTemplate::Build(GameObject::Create("Holder"));
         mob.IdleAnim();
         return BodyOf(mob);
     }},
    {"a working mob's hop",
     [] {
         MobController& mob = MobModelTemplate::Build(GameObject::Create("Holder"));
         mob.ActivateAnim();
         return BodyOf(mob);
     }},
    {"a highlight's pulse",
     [] {
         GameObject& object = GameObject::Create("Highlight");
         auto& picture = object.AddComponent<SpriteRenderer>();
         auto& animator = object.AddComponent<Animator>();
         PulseClip::AddTo(animator, &picture, 0.3f, 1.0f);
         animator.Play(PulseClip::kName);
         return &object.transform;
     }},
    {"the boss's shake",
     [] {
         GameObject& object = GameObject::Create("BossContainer");
         auto& animator = object.AddComponent<Animator>();
         DungeonClips::AddShake(animator, object);
         animator.Play("takeDamage");
         return &object.transform;
     }},
    {"a damage label's rise",
     [] {
         GameObject& label = GameObject::Create("DamageLabel");
         auto& controller = label.AddComponent<MobTakenDamageController>();
         auto& animator = label.AddComponent<Animator>();
         DungeonClips::AddLabel(animator, controller, label, nullptr, DungeonClips::Timing{});
         animator.Play(MobTakenDamageController::kTakeDamageTrigger);
         return &label.transform;
     }},
    {"a pressed object's bounce",
     [] {
         GameObject& object = GameObject::Create("Pressable");
         auto& receiver = object.AddComponent<BounceReceiver>();
         // A triangle: 0.25 gives 0.5, 0.5 gives the peak of 1, and 1 is back at 0. The curve ends
         // where it began, so comparing only the last frame could miss the bounce.
         receiver.curve = [](float t) { return t < 0.5f ? 2 * t : 2 - 2 * t; };
         receiver.totalTime = 0.5f;
         receiver.Bounce({}, {0, 1, 0});
         return &object.transform;
     }},
};
} // namespace

// With reduced motion none of these moves at all; without it each one does (so the check can fail).
TEST(ReducedMotionTest, NothingBobsHopsPulsesShakesOrBounces)
{
    for (bool reduced : {true, false})
        for (const Mover& mover : kMovers) {
            SCOPED_TRACE(std::string(mover.name) + (reduced ? ", reduced" : ", full"));
            ScopedStatics::ResetAll();
            TestGame g;
            RuntimeDB::localUser = std::make_unique<User>();
            // Set before start(), so a motion that reads the setting only as it begins sees the
            // right value.
            RuntimeDB::localUser->Settings.reducedMotion = reduced;
            g.Step();
            Transform* watched = mover.start();
            g.Step();
            // Copies, since `watched` goes on changing. They are taken one step after the start,
            // so a pose set in that step is the baseline and not a movement.
            const Vec3 position = watched->localPosition, scale = watched->localScale;
            const float rotation = watched->localRotation;
            bool still = true;
            for (int frame = 0; frame < 40; ++frame) {
                g.Step();
                // Once false it stays false, even if the object later returns to its first pose.
                still = still && Still(*watched, position, scale, rotation);
            }
            EXPECT_EQ(still, reduced);
            ScopedStatics::ResetAll();
        }
}
