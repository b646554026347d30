/*
 * Checks the mob animation clips as plain functions from time to pose, and then what Apply does
 * with a pose on a real object. Looping clips must end where they begin, a sale must fade without
 * flickering back, and a squash must not lift the mob off the ground.
 */
#include "scenes/animation/MobClips.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace {
// Compares the five values of a pose; rotation gets the wider tolerance.
void ExpectSamePose(const MobClips::Pose& a, const MobClips::Pose& b, const char* what)
{
    EXPECT_NEAR(a.lift, b.lift, 1e-3) << what;
    EXPECT_NEAR(a.scaleX, b.scaleX, 1e-3) << what;
    EXPECT_NEAR(a.scaleY, b.scaleY, 1e-3) << what;
    EXPECT_NEAR(a.rotation, b.rotation, 1e-2) << what;
    EXPECT_NEAR(a.alpha, b.alpha, 1e-3) << what;
}

TEST(MobClips, TheSaleEndsInvisibleAndTheLoopsJoinUp)
{
    ExpectSamePose(MobClips::Sell(0), MobClips::Rest(), "a sale starts from the mob as it stands");
    const MobClips::Pose gone = MobClips::Sell(MobClips::kSellSeconds);
    EXPECT_NEAR(gone.scaleX, 0, 1e-4);
    EXPECT_NEAR(gone.alpha, 0, 1e-4);
    float alpha = 1;
    // Samples the sale every 0.01 s and compares each alpha with the one before; the small margin
    // allows for rounding.
    for (float t = 0.01f; t <= MobClips::kSellSeconds; t += 0.01f) {
        EXPECT_LE(MobClips::Sell(t).alpha, alpha + 1e-6f) << t;
        alpha = MobClips::Sell(t).alpha;
    }

    const float phase = MobClips::PhaseOf(7);
    // The loops are sampled just short of a full cycle, so it is the last pose that must meet the
    // first. At exactly one cycle a clip that starts over would match trivially.
    const float justBefore = 1e-4f;
    ExpectSamePose(MobClips::Idle(0, phase), MobClips::Idle(MobClips::kIdleSeconds - justBefore, phase), "idle");
    ExpectSamePose(MobClips::Activate(0), MobClips::Activate(MobClips::kActivateSeconds - justBefore), "hop");
    ExpectSamePose(MobClips::Fight(0), MobClips::Fight(MobClips::kFightSeconds - justBefore), "swing");
    EXPECT_NE(MobClips::PhaseOf(7), MobClips::PhaseOf(8)) << "neighbours breathe out of step";
}

TEST(MobClips, ASquashKeepsTheFeetOnTheGround)
{
    TestGame g;
    GameObject& body = GameObject::Create("Body");
    auto& picture = body.AddComponent<SpriteRenderer>();
    const float lift = 0.3f, height = 1.6f;
    // The bottom edge: the centre less half the scaled height. At rest this is 0.3 - 0.8 = -0.5.
    const auto feet = [&] { return body.transform.localPosition.y - body.transform.localScale.y * height / 2; };

    MobClips::Apply(body, picture, MobClips::Rest(), lift, height);
    const float standing = feet();
    EXPECT_FLOAT_EQ(standing, lift - height / 2);
    MobClips::Pose squash;
    squash.scaleY = 0.8f;
    squash.scaleX = 1.2f;
    squash.alpha = 0.5f;
    MobClips::Apply(body, picture, squash, lift, height);
    // At a scale of 0.8 half the height is 0.64, so Apply must lower the centre from 0.3 to 0.14
    // to keep the feet at -0.5.
    EXPECT_NEAR(feet(), standing, 1e-5);
    EXPECT_FLOAT_EQ(picture.color.a, 0.5f);
    MobClips::Pose hop;
    hop.lift = 0.25f;
    MobClips::Apply(body, picture, hop, lift, height);
    // A hop does move the feet, by its lift: from -0.5 to -0.25.
    EXPECT_NEAR(feet(), standing + 0.25f, 1e-5);
}
} // namespace
