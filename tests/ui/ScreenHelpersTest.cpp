/*
 * Covers small screen and layout helpers: canvas scaling, the safe-area bar, layout rebuilds, idle
 * animation speeds, icon lookup and the press bounce. Most tests create a fresh TestGame, put a
 * helper on an object and step game time to see when it acts. Screen tests write the size and safe
 * area into the backend that the helpers read. The bounce tests share a fixture with a camera and
 * two objects, and send presses and releases through the same backend.
 */
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/Physics.h"
#include "platform/Random.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/AsyncAnimationHelper.h"
#include "ui/BounceReceiver.h"
#include "ui/BounceSender.h"
#include "ui/CanvasMatchController.h"
#include "ui/IconsDB.h"
#include "ui/LayoutGroup.h"
#include "ui/LayoutRebuild.h"
#include "ui/SafeAreaAdapter.h"
#include "ui/UiTestFixture.h"

namespace {
struct ScreenCase {
    const char* name;
    int width, height;
    float dpi;
    // Depends on the diagonal in inches. 1080 x 2340 pixels is about 2577 along the diagonal, so
    // 402.7 dpi gives 6.4 inches and false, while 396.4 dpi gives 6.5 and true.
    bool tablet;
    float match; // 0 width, 1 height
};

// The whole reference layout stays on every screen: the match names the side that limits the scale.
TEST(CanvasMatchController, MatchesTheSideThatFitsTighterWhateverTheDiagonal)
{
    // The match follows the smaller of width / 540 and height / 960. For 1536 x 2048 these are
    // 2.84 and 2.13, so height wins; for 1290 x 2796 they are 2.39 and 2.91, so width wins. In the
    // reference shape both are 1 and the match is 0.
    const ScreenCase cases[] = {
        {"large phone 6.69 in", 1290, 2796, 460, true, 0}, {"phone 6.4 in", 1080, 2340, 402.7f, false, 0},
        {"phone 6.5 in", 1080, 2340, 396.4f, true, 0},     {"tablet 4:3", 1536, 2048, 264, true, 1},
        {"reference shape", 540, 960, 200, false, 0},      {"square window", 800, 800, 96, true, 1},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        // Set before the canvas and its controller exist, so they see this screen from their first
        // frame.
        g.backend().screen = {
            c.width, c.height, c.dpi, {0, 0, static_cast<float>(c.width), static_cast<float>(c.height)}};
        GameObject& root = GameObject::Create("Canvas");
        Canvas& canvas = root.AddComponent<Canvas>();
        auto& match = root.AddComponent<CanvasMatchController>();
        g.Step();
        EXPECT_EQ(match.isTabletMode, c.tablet);
        EXPECT_EQ(match.matchWidthOrHeight, c.match);
        const float matched = c.match == 0 ? c.width / 540.0f : c.height / 960.0f;
        EXPECT_FLOAT_EQ(canvas.ScaleFactor(), matched) << "the engine draws at the matched side's scale";
        // On the 4:3 tablet the layout is 540 * 2.13 = 1152 pixels wide and fits into 1536.
        EXPECT_LE(540 * canvas.ScaleFactor(), c.width + 0.01f) << "no side is cut off";
    }
}

TEST(CanvasMatchController, RemovesItselfWithoutACanvas)
{
    TestGame g;
    GameObject& object = GameObject::Create("NoCanvas");
    object.AddComponent<CanvasMatchController>();
    g.Step();
    EXPECT_EQ(object.GetComponent<CanvasMatchController>(), nullptr);
}

TEST(SafeAreaAdapter, TheBarCoversTheUnsafeTopAndBottom0Point2SecondsAfterEveryChange)
{
    TestGame g;
    // The last two numbers are width and height: 120 + 1720 = 1840, which leaves 80 of the 1920
    // pixels at the other end.
    g.backend().screen = {1080, 1920, 400, {0, 120, 1080, 1720}}; // 120 px notch, 80 px home bar
    GameObject& root = GameObject::Create("Canvas");
    root.AddComponent<Canvas>();
    root.AddComponent<RectTransform>().SetStretch();
    GameObject& barObject = GameObject::Create("Bar", &root);
    auto& bar = barObject.AddComponent<RectTransform>();
    bar.SetBox({0.5f, 0}, {540, 10}, {0, 0}, {0.5f, 0});
    auto& adapter = barObject.AddComponent<SafeAreaAdapter>();
    const float scale = 2; // 1080 / 540
    auto height = [&] { return bar.offsetMax.y - bar.offsetMin.y; };

    EXPECT_TRUE(adapter.RefreshPending());
    // Stops short of the 0.2 second delay, so the bar still has its old height. The next 0.1
    // seconds go past it.
    g.StepSeconds(0.15);
    EXPECT_FLOAT_EQ(height(), 10);
    g.StepSeconds(0.1);
    EXPECT_FLOAT_EQ(height(), 200 / scale);
    EXPECT_FLOAT_EQ(bar.CanvasRect().w, 540) << "keeps its width";
    EXPECT_FALSE(adapter.RefreshPending());

    // The whole screen is now usable. The change is noticed on the next frame and starts a new
    // delay, after which the bar shrinks to nothing.
    g.backend().screen.safeArea = {0, 0, 1080, 1920};
    g.Step();
    EXPECT_TRUE(adapter.RefreshPending());
    g.StepSeconds(0.25);
    EXPECT_FLOAT_EQ(height(), 0);

    barObject.SetActive(false);
    // This area leaves 100 pixels uncovered, so an active adapter would have set the bar to 50.
    g.backend().screen.safeArea = {0, 100, 1080, 1820};
    g.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(height(), 0) << "a disabled adapter does not hear the change";
    // The arguments are the lower and upper edges of the safe area as fractions, then the full
    // height: (0.05 + 1 - 0.9) * 2000 = 300.
    EXPECT_FLOAT_EQ(SafeAreaAdapter::UnsafeHeight(0.05f, 0.9f, 2000), 300);
}

// Stands in for a real layout group and counts its passes. It clears layoutDirty itself because it
// replaces the method that does the layout.
struct CountingGroup : LayoutGroup {
    int passes = 0;
    void CalculateLayout() override
    {
        ++passes;
        layoutDirty = false;
    }
};

TEST(LayoutRebuild, LaysOutAtOnceAndTwiceMoreOnWakeStartAndEnable)
{
    TestGame g;
    GameObject& object = GameObject::Create("List");
    // Inactive while the components are added, so waking and enabling both happen in the one
    // SetActive(true) call and can be counted together.
    object.SetActive(false);
    auto& group = object.AddComponent<CountingGroup>();
    object.AddComponent<LayoutRebuild>();
    object.SetActive(true);
    EXPECT_EQ(group.passes, 2) << "on wake and on enable";
    g.Step();
    EXPECT_EQ(group.passes, 3) << "and on start";
    g.StepSeconds(0.2);
    // Three passes so far, and wake, enable and start each ask for two later ones: 3 + 3 * 2 = 9.
    EXPECT_EQ(group.passes, 9) << "each of the three rebuilds passes twice more";

    object.SetActive(false);
    object.SetActive(true);
    g.StepSeconds(0.2);
    // Switching the object back on repeats the enable step but not wake or start, so it adds one
    // immediate pass and two later ones: 9 + 3 = 12.
    EXPECT_EQ(group.passes, 12);
}

TEST(ForceLayoutRebuild, LaysOutOnceWhenAsked)
{
    TestGame g;
    GameObject& object = GameObject::Create("List");
    auto& group = object.AddComponent<CountingGroup>();
    auto& force = object.AddComponent<ForceLayoutRebuild>();
    g.Step(3);
    EXPECT_EQ(group.passes, 0);
    // The flag is a one-time request. It is cleared once served, so three frames still give a
    // single pass.
    force.updateLayout = true;
    g.Step(3);
    EXPECT_EQ(group.passes, 1);
    EXPECT_FALSE(force.updateLayout);
}

TEST(AsyncAnimationHelper, IdleAnimationsGetSpeedsBetween0Point88And1Point12)
{
    TestGame g;
    // A fixed seed makes the 200 speeds the same on each run, so the spread checks below cannot
    // fail by chance.
    Random::Seed(7);
    // Both start values lie outside the allowed range on the wrong side, so the first sample
    // replaces them.
    float lowest = 2, highest = 0;
    for (int i = 0; i < 200; ++i) {
        GameObject& object = GameObject::Create("Idle");
        auto& animator = object.AddComponent<Animator>();
        object.AddComponent<AsyncAnimationHelper>();
        // Read without stepping a frame: the helper sets the speed as it is added, which is why
        // the Animator is added before it.
        lowest = std::min(lowest, animator.speed);
        highest = std::max(highest, animator.speed);
    }
    EXPECT_GE(lowest, AsyncAnimationHelper::kMinSpeed);
    EXPECT_LE(highest, AsyncAnimationHelper::kMaxSpeed);
    // The range checks alone would pass if all speeds were equal. These two require values close
    // to both ends.
    EXPECT_LT(lowest, 0.9f);
    EXPECT_GT(highest, 1.1f);
}

TEST(IconsDB, GivesThePictureOfTheFirstPairWithTheId)
{
    IconsDB icons;
    icons.IconsID.dictionary = {{"coins", "icon/coin"}, {"gems", "icon/gem"}, {"coins", "icon/other"}};
    EXPECT_EQ(icons.GetIconByID("coins"), "icon/coin");
    EXPECT_EQ(icons.GetIconByID("gems"), "icon/gem");
    // An unknown id gives an empty string and no error.
    EXPECT_EQ(icons.GetIconByID("potions"), "");
}

class BounceTest : public UiTest {
protected:
    BounceTest()
    {
        GameObject& cameraObject = GameObject::Create("Main Camera");
        cameraObject.transform.localPosition = {0, 0, -10};
        cameraObject.AddComponent<Camera>();
        GameObject::Create("BounceSender").AddComponent<BounceSender>();
        // The colliders are 2 wide and centred at -3 and 3, so they cover -4 to -2 and 2 to 4 and
        // a press can hit just one of them.
        target = &Pressable("Target", {-3, 0});
        other = &Pressable("Other", {3, 0});
        receiver = &target->AddComponent<BounceReceiver>();
        // A triangle that rises from 0 to 1 at half time and falls back to 0, so the strongest
        // squash comes in the middle.
        receiver->curve = [](float t) { return t < 0.5f ? 2 * t : 2 - 2 * t; };
        receiver->totalTime = 0.5f;
        receiver->material = std::make_shared<Material>();
        g.Step();
    }
    GameObject& Pressable(const char* name, Vec2 at)
    {
        GameObject& object = GameObject::Create(name);
        object.transform.localPosition = {at.x, at.y, 0};
        object.AddComponent<BoxCollider>().size = {2, 2};
        return object;
    }
    void PressRelease(GameObject& down, GameObject& up)
    {
        g.backend().Press(g.ScreenPointOf(down));
        // Gives the press a frame of its own, so that it is handled before the release arrives.
        g.Step();
        g.backend().Release(g.ScreenPointOf(up));
        g.Step();
    }

    GameObject* target = nullptr;
    GameObject* other = nullptr;
    BounceReceiver* receiver = nullptr;
};

TEST_F(BounceTest, APressAndReleaseOverTheSameObjectSquashesItForItsTime)
{
    PressRelease(*target, *other);
    EXPECT_FALSE(receiver->IsAnimating()) << "released elsewhere";
    PressRelease(*other, *target);
    EXPECT_FALSE(receiver->IsAnimating()) << "pressed elsewhere";

    PressRelease(*target, *target);
    ASSERT_TRUE(receiver->IsAnimating());
    EXPECT_EQ(receiver->material->GetFloat("_Bounce"), 1);
    // The target reaches 1 unit to either side of -3, so the tolerance accepts a hit point
    // anywhere across its width.
    EXPECT_NEAR(receiver->material->GetVector("_TargetPosition").x, -3, 1.01f);
    // Half of the 0.5 second total, near the curve's peak, so the object is clearly flatter and
    // wider.
    g.StepSeconds(0.25);
    EXPECT_LT(target->transform.localScale.y, 0.9f);
    EXPECT_GT(target->transform.localScale.x, 1.0f);
    // Now 0.55 seconds in, past the total. The scale must be back to exactly one, with no
    // remainder of the squash.
    g.StepSeconds(0.3);
    EXPECT_FALSE(receiver->IsAnimating());
    EXPECT_EQ(receiver->material->GetFloat("_Bounce"), 0);
    EXPECT_EQ(target->transform.localScale, Vec3::One());
}

TEST_F(BounceTest, AReceiverWithoutACurveDoesNothing)
{
    // Removed after the fixture has set everything up, so the missing curve alone keeps the press
    // from starting an animation.
    receiver->curve = nullptr;
    PressRelease(*target, *target);
    EXPECT_FALSE(receiver->IsAnimating());
    EXPECT_EQ(target->transform.localScale, Vec3::One());
}
} // namespace
