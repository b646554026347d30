/*
 * Builds a mob model from its template inside a test game and checks what the controller changes
 * on it: the weapon in each hand, the picture with its sparkle, and the place it returns to when
 * switched off. Each test gets a fresh model from the fixture and reads the result from the
 * objects the controller exposes.
 */
#include "board/MobController.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "scenes/templates/MobModelTemplate.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace {
class MobControllerTest : public ::testing::Test {
protected:
    MobControllerTest() : mob(MobModelTemplate::Build(GameObject::Create("Cell"))) {}

    // An empty list counts as not shown, so a model without weapons fails the check; Hidden
    // accepts an empty list.
    static bool Shown(const std::vector<Ref<GameObject>>& objects)
    {
        for (const auto& object : objects)
            if (!object->activeSelf()) return false;
        return !objects.empty();
    }
    static bool Hidden(const std::vector<Ref<GameObject>>& objects)
    {
        for (const auto& object : objects)
            if (object->activeSelf()) return false;
        return true;
    }

    // g must stay declared before mob, because members are initialised in this order and the model
    // is built inside the running game.
    TestGame g;
    MobController& mob;
};

TEST_F(MobControllerTest, WeaponsByIndexAndKind)
{
    struct Case {
        int index;
        bool left, right;
    };
    // Of the indices tried, 0 and 4 arm the right hand, 1 and 5 the left, and 6 and 9 neither.
    for (Case c : {Case{0, false, true}, Case{1, true, false}, Case{4, false, true}, Case{5, true, false},
                   Case{6, false, false}, Case{9, false, false}}) {
        mob.SetWeapon(MobController::MobWeaponType::sword, c.index);
        EXPECT_EQ(mob.leftHandWeapon->activeSelf(), c.left) << c.index;
        EXPECT_EQ(mob.rightHandWeapon->activeSelf(), c.right) << c.index;
    }
    EXPECT_TRUE(Shown(mob.swords));
    EXPECT_TRUE(Hidden(mob.pickaxes));
    mob.SetWeapon(MobController::MobWeaponType::pickaxe, 2);
    EXPECT_TRUE(Shown(mob.pickaxes));
    EXPECT_TRUE(Hidden(mob.swords));
    mob.SetWeapon(static_cast<MobController::MobWeaponType>(7), 2);
    EXPECT_TRUE(Shown(mob.pickaxes)) << "an unknown kind changes no weapon list";
}

TEST_F(MobControllerTest, SkinningSetsThePictureAndASparkleFadingFromBlackToTheKindsColour)
{
    const Color green{0.43f, 0.78f, 0.35f, 1};
    mob.SetTexture("mob/SlimeFirst", green);
    EXPECT_EQ(mob.material->sprite, "mob/SlimeFirst");
    EXPECT_EQ(mob.particle->startColor, green);
    ASSERT_TRUE(mob.particle->colorOverLifetimeEnabled);
    // The sparkle starts as opaque black and ends in the kind's colour at alpha 0, so it gains
    // colour while it vanishes.
    EXPECT_EQ(mob.particle->Evaluate(0), (Color{0, 0, 0, 1}));
    EXPECT_EQ(mob.particle->Evaluate(1), (Color{green.r, green.g, green.b, 0}));
}

TEST_F(MobControllerTest, ADisabledModelGetsBackThePlaceItStartedWith)
{
    // A frame passes before the move, so the model has started at its original place and not at
    // {3, 4, 0}.
    g.Step();
    mob.transform().localPosition = {3, 4, 0};
    mob.transform().localScale = {2, 2, 1};
    mob.gameObject().SetActive(false);
    EXPECT_EQ(mob.transform().localPosition, Vec3::Zero());
    EXPECT_EQ(mob.transform().localScale, Vec3::One());
}
} // namespace
