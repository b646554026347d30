/*
 * Follows a panel through opening and closing. Open and Close change isEnabled, set the animator
 * trigger, play the sound and take or lift the board cover within the call itself, while the
 * canvas of an animated panel switches in later frames, when the show or hide animation gets to
 * it. The fixture builds the panel from its template with a probe as controller, wires it before
 * activating it and steps one frame, so its tests start with a closed panel that has already
 * started.
 */
#include "ui/CanvasController.h"
#include "platform/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "scenes/templates/PanelTemplate.h"
#include "ui/UiTestFixture.h"

namespace {
// Remembers what the panel did, in order, as seen from outside.
struct ProbedPanel : CanvasController {
    // Borrowed from the fixture and used without a null check, so it must be set before the first
    // Open or Close.
    std::vector<std::string>* steps = nullptr;
    void Open() override
    {
        // Noted before the base call, so a Close made from inside CanvasController::Open is listed
        // after the Open that caused it.
        steps->push_back("Open");
        CanvasController::Open();
    }
    void Close() override
    {
        steps->push_back("Close");
        CanvasController::Close();
    }
};
} // namespace

class CanvasControllerTest : public UiTest {
protected:
    CanvasControllerTest()
    {
        MakeAudio();
        parts = PanelTemplate::Build(nullptr, "TestPanel");
        panel = &parts.root->AddComponent<ProbedPanel>();
        panel->steps = &steps;
        PanelTemplate::Wire(*panel, parts);
        auto& opener = GameObject::Create("openButton:TestPanel");
        // The opener has a canvas of its own, outside the panel, so it can be clicked while the
        // panel's canvas is off.
        opener.AddComponent<Canvas>();
        opener.AddComponent<RectTransform>().SetBox({0.5f, 0.1f}, {100, 60});
        opener.AddComponent<Image>();
        panel->openButton = &opener.AddComponent<Button>();
        // Buttons and probe are in place before the object becomes active; the step that follows
        // lets the panel start with them set.
        parts.root->SetActive(true);
        g.Step();
    }

    bool CanvasOn() const { return parts.canvas->enabled(); }
    const std::vector<std::string>& Triggers() const { return parts.animator->TriggerHistory(); }

    PanelTemplate::Parts parts;
    ProbedPanel* panel = nullptr;
    std::vector<std::string> steps;
};

TEST_F(CanvasControllerTest, StartsHiddenWithItsButtonsWired)
{
    EXPECT_FALSE(CanvasOn());
    EXPECT_FALSE(panel->isEnabled);
    EXPECT_EQ(panel->canvas.get(), parts.canvas);
    EXPECT_EQ(panel->animator.get(), parts.animator);
    EXPECT_TRUE(g.audio().played.empty()); // creation is silent
    EXPECT_EQ(g.Find("TestPanel")->GetComponent<Canvas>(), parts.canvas);
    ASSERT_NE(g.Find("closeButton:TestPanel"), nullptr);
    ASSERT_NE(g.Find("backgroundCloseButton:TestPanel"), nullptr);

    g.Click("openButton:TestPanel");
    EXPECT_TRUE(panel->isEnabled);
    EXPECT_TRUE(CanvasOn());
    g.StepSeconds(1);
    g.Click("closeButton:TestPanel");
    EXPECT_FALSE(panel->isEnabled);
    g.StepSeconds(1);
    g.Click("openButton:TestPanel");
    g.StepSeconds(1);
    g.backend().Press({5, 5}); // on the backdrop, beside the window
    g.backend().Release({5, 5});
    g.Step();
    EXPECT_EQ(steps, (std::vector<std::string>{"Open", "Close", "Open", "Close"}));
}

TEST_F(CanvasControllerTest, OpenShowsAndCoversTheBoardCloseHidesAndUncoversIt)
{
    panel->Open();
    EXPECT_TRUE(panel->isEnabled);
    EXPECT_EQ(Triggers(), std::vector<std::string>{"Show"});
    EXPECT_EQ(PlayedClips(), std::vector<std::string>{"sound/open"});
    EXPECT_FLOAT_EQ(g.audio().played.back().volume, 0.6f);
    EXPECT_FALSE(RaycastController::IsRaycastEnabled());
    g.Step();
    EXPECT_TRUE(CanvasOn()); // the show animation switches the canvas on

    panel->Close();
    EXPECT_FALSE(panel->isEnabled);
    EXPECT_EQ(Triggers(), (std::vector<std::string>{"Show", "Hide"}));
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"sound/open", "sound/close"}));
    EXPECT_FLOAT_EQ(g.audio().played.back().volume, 0.6f);
    EXPECT_TRUE(RaycastController::IsRaycastEnabled());
    g.Step();
    EXPECT_TRUE(CanvasOn()); // still fading out
    g.StepSeconds(0.25);
    EXPECT_FALSE(CanvasOn()); // off at the end of the hide animation
    EXPECT_EQ(g.haptics().pulses, (std::vector<HapticType>{HapticType::Selection, HapticType::Selection}));
}

TEST_F(CanvasControllerTest, OpeningAnOpenPanelClosesItFirst)
{
    panel->Open();
    g.Step();
    panel->Open();
    // The second Open finds the panel open and closes it through the virtual Close, which is why
    // the probe lists Open, Open, Close. The triggers follow the order of the work done, so Hide
    // stands before the second Show.
    EXPECT_EQ(steps, (std::vector<std::string>{"Open", "Open", "Close"}));
    EXPECT_EQ(Triggers(), (std::vector<std::string>{"Show", "Hide", "Show"}));
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"sound/open", "sound/close", "sound/open"}));
    EXPECT_TRUE(panel->isEnabled);
    EXPECT_FALSE(RaycastController::IsRaycastEnabled());
    g.StepSeconds(1);
    EXPECT_TRUE(CanvasOn()); // the interrupted hide never switched it off
}

// The board takes drags exactly when no panel is open: closing one of two open panels leaves it covered,
// and a panel that goes while open takes its cover with it.
TEST_F(CanvasControllerTest, TheBoardTakesInputExactlyWhenNoPanelIsOpen)
{
    auto& other = GameObject::Create("OtherPanel").AddComponent<CanvasController>();
    g.Step();
    enum Op { OpenFirst, CloseFirst, OpenOther, CloseOther, DestroyOther };
    struct Case {
        std::vector<Op> ops;
        bool input;
    };
    // Each panel holds the board with a cover of its own. After OpenFirst, OpenOther, CloseOther
    // one hold of two is left and input stays off; a single shared flag would have switched it on.
    // The row with DestroyOther must stay the last.
    const Case cases[] = {
        {{}, true},
        {{OpenFirst}, false},
        {{OpenFirst, CloseFirst}, true},
        {{OpenFirst, OpenOther, CloseOther}, false},
        {{OpenFirst, OpenOther, CloseFirst}, false},
        {{OpenFirst, OpenOther, CloseFirst, CloseOther}, true},
        {{OpenFirst, OpenFirst}, false},  // reopening closes and opens again
        {{CloseFirst, CloseOther}, true}, // closing a closed panel uncovers nothing it did not cover
        {{OpenOther, DestroyOther}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.ops));
        CanvasController* second = &other;
        for (Op op : c.ops) switch (op) {
            case OpenFirst: panel->Open(); break;
            case CloseFirst: panel->Close(); break;
            case OpenOther: second->Open(); break;
            case CloseOther: second->Close(); break;
            case DestroyOther:
                GameObject::Destroy(&second->gameObject());
                g.Step(); // destruction happens at the end of the frame
                break;
            }
        EXPECT_EQ(RaycastController::IsRaycastEnabled(), c.input);
        if (panel->isEnabled) panel->Close();
        // The destroyed panel leaves other and second dangling, so the test ends before
        // other.isEnabled is read, and a row placed after this one would not run. The empty check
        // protects back() on the first row.
        if (!c.ops.empty() && c.ops.back() == DestroyOther) return; // the last case
        if (other.isEnabled) other.Close();
        ASSERT_TRUE(RaycastController::IsRaycastEnabled());
    }
}

// The hooks for animation events hold the board apart from the panel's being open or closed.
TEST_F(CanvasControllerTest, RaycastHooksForAnimationEventsHoldTheBoardOfTheirOwn)
{
    panel->DisableRaycasts();
    EXPECT_FALSE(RaycastController::IsRaycastEnabled());
    panel->Open();
    panel->Close();
    EXPECT_FALSE(RaycastController::IsRaycastEnabled()) << "closing lifts only the panel's own cover";
    panel->EnableRaycasts();
    EXPECT_TRUE(RaycastController::IsRaycastEnabled());
    panel->Open();
    // The hook's own hold is already lifted at this point; the extra call must not eat into the
    // cover that the open panel holds.
    panel->EnableRaycasts();
    EXPECT_FALSE(RaycastController::IsRaycastEnabled()) << "the open panel still covers the board";
}

// Runs on the plain UiTest fixture, with no animator on the panel. The canvas is added before the
// controller, which switches it off as it is added, and no frame is stepped: without clips Open
// and Close set the canvas themselves.
TEST_F(UiTest, APanelWithoutShowHideClipsSwitchesItsCanvasDirectly)
{
    auto& object = GameObject::Create("BarePanel");
    auto& canvas = object.AddComponent<Canvas>();
    auto& controller = object.AddComponent<CanvasController>();
    EXPECT_FALSE(canvas.enabled());
    EXPECT_EQ(controller.animator.get(), nullptr);
    controller.Open();
    EXPECT_TRUE(canvas.enabled());
    EXPECT_FALSE(RaycastController::IsRaycastEnabled()); // covered without an audio controller too
    controller.Close();
    EXPECT_FALSE(canvas.enabled());
    EXPECT_TRUE(RaycastController::IsRaycastEnabled());
}
