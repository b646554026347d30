/*
 * Checks who receives a press or a ray: a UI button, a world component reading Input, or colliders
 * in front of a camera. The routing cases build canvases with buttons, step once, then simulate
 * the pointer and count the effects. The hit-query case places colliders at chosen depths and
 * compares the names that Physics::RaycastAll returns, in order.
 */
#include "platform/Camera.h"
#include "platform/LayerMask.h"
#include "platform/Physics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace {
// Counts presses and releases as game code sees them, so a press taken by the UI shows up as a
// count that stays at zero.
struct WorldProbe : Component {
    int downs = 0, ups = 0;
    void Update() override
    {
        downs += Input::GetMouseButtonDown(0);
        ups += Input::GetMouseButtonUp(0);
    }
};

// The counter is captured by reference, so the caller's variable must stay alive as long as the
// button can be clicked.
GameObject& MakeButton(GameObject& canvas, const std::string& name, Vec2 at, int& clicks)
{
    auto& o = GameObject::Create(name, &canvas);
    o.AddComponent<RectTransform>().SetBox({0, 0}, {100, 50}, at, {0, 0});
    o.AddComponent<Image>();
    o.AddComponent<Button>().onClick.AddListener([&clicks] { ++clicks; });
    return o;
}
} // namespace

TEST(InputRouting, ButtonTakesThePressBeforeTheWorld)
{
    TestGame g;
    auto& canvasObject = GameObject::Create("Canvas");
    canvasObject.AddComponent<Canvas>();
    int clicks = 0;
    MakeButton(canvasObject, "Btn", {10, 10}, clicks);
    auto& probe = GameObject::Create("probe").AddComponent<WorldProbe>();
    g.Step();
    g.Click("Btn");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(probe.downs, 0);
    EXPECT_EQ(probe.ups, 1); // the release is still seen by the world
    // Press and release both come before a single Step, and the press must still be counted.
    g.backend().Press({300, 600});
    g.backend().Release({300, 600});
    g.Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(probe.downs, 1);
}

TEST(InputRouting, TopmostCanvasWinsAndABlockingGroupStopsThePress)
{
    TestGame g;
    auto& low = GameObject::Create("Low");
    low.AddComponent<Canvas>().sortingOrder = 0;
    auto& high = GameObject::Create("High");
    high.AddComponent<Canvas>().sortingOrder = 5;
    int lowClicks = 0, highClicks = 0;
    MakeButton(low, "LowBtn", {10, 10}, lowClicks);
    auto& highBtn = MakeButton(high, "HighBtn", {10, 10}, highClicks);
    g.Step();
    g.Click("LowBtn"); // same place: the higher canvas is on top
    EXPECT_EQ(highClicks, 1);
    EXPECT_EQ(lowClicks, 0);

    auto& group = high.AddComponent<CanvasGroup>();
    // The high canvas keeps its higher sorting order but now lets the press through to the button
    // beneath.
    group.blocksRaycasts = false;
    g.Click("LowBtn");
    EXPECT_EQ(lowClicks, 1);

    group.blocksRaycasts = true;
    group.interactable = false;
    g.Click("LowBtn"); // still caught by the high canvas, but nothing there may be clicked
    EXPECT_EQ(lowClicks, 1);
    EXPECT_EQ(highClicks, 1);
    // A direct call obeys the group as well, so going round the pointer does not trigger the
    // button.
    EXPECT_FALSE(highBtn.GetComponent<Button>()->Click());
}

TEST(InputRouting, ReleaseOffTheButtonDoesNotClick)
{
    TestGame g;
    auto& canvasObject = GameObject::Create("Canvas");
    canvasObject.AddComponent<Canvas>();
    int clicks = 0;
    MakeButton(canvasObject, "Btn", {10, 10}, clicks);
    g.Step();
    g.backend().Press({20, 20});
    g.Step();
    // Proves that the press landed on the button, so the missing click is due to the release point
    // alone.
    EXPECT_NE(g.engine().ui().PressedButton(), nullptr);
    g.backend().Release({400, 800});
    g.Step();
    EXPECT_EQ(clicks, 0);
}

TEST(HitQuery, LayerFilterDistanceAndStableOrder)
{
    TestGame g;
    int cells = LayerMask::Define("Cells");
    auto& camObject = GameObject::Create("cam");
    // From z = -10 the depths are z + 10: "other" is 9 away, the near cells 10, "farCell" 15 and
    // "tooFar" 105, which is past the limit of 100.
    camObject.transform.localPosition = {0, 0, -10};
    auto& cam = camObject.AddComponent<Camera>();
    auto make = [&](const char* name, float z, int layer) -> GameObject& {
        auto& o = GameObject::Create(name);
        o.transform.localPosition = {0, 0, z};
        o.layer = layer;
        o.AddComponent<BoxCollider>().size = {2, 2};
        return o;
    };
    // The farthest cell is made first, so creation order alone cannot give the expected result.
    // The two near cells tie at 10 and must keep the order they were made in.
    make("farCell", 5, cells);
    make("nearCellA", 0, cells);
    make("nearCellB", 0, cells);
    make("other", -1, 0);
    make("ignored", -2, LayerMask::IgnoreRaycast);
    make("tooFar", 95, cells);
    g.Step();
    Vec2 centre{270, 480};
    auto names = [](const std::vector<RaycastHit>& hits) {
        std::vector<std::string> n;
        for (auto& h : hits) n.push_back(h.gameObject->name);
        return n;
    };
    // Layer masks hold one bit per layer; this one has every bit set except that of IgnoreRaycast.
    auto all = Physics::RaycastAll(cam, centre, 100, ~(1u << LayerMask::IgnoreRaycast));
    EXPECT_EQ(names(all), (std::vector<std::string>{"other", "nearCellA", "nearCellB", "farCell"}));
    auto onlyCells = Physics::RaycastAll(cam, centre, 100, LayerMask::GetMask("Cells"));
    EXPECT_EQ(names(onlyCells), (std::vector<std::string>{"nearCellA", "nearCellB", "farCell"}));
    EXPECT_TRUE(Physics::RaycastAll(cam, {5, 5}, 100, LayerMask::Everything).empty());
    // Hiding an object removes it from queries at once, with no Step in between.
    g.Find("nearCellA")->SetActive(false);
    EXPECT_EQ(names(Physics::RaycastAll(cam, centre, 100, LayerMask::GetMask("Cells"))),
              (std::vector<std::string>{"nearCellB", "farCell"}));
}
