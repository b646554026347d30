#include "app/ScriptPlayer.h"
#include "app/ScriptParser.h"
#include "platform/Camera.h"
#include "platform/Physics.h"
#include "platform/RecordDump.h"
#include "platform/ScriptTargets.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {
// What the world saw of the pointer, frame by frame.
struct PointerProbe : Component {
    struct Seen {
        int64_t frame;
        Vec2 at;
    };
    std::vector<Seen> downs, ups;
    std::vector<bool> pauses;
    void Update() override
    {
        Vec3 p = Input::mousePosition();
        if (Input::GetMouseButtonDown(0)) downs.push_back({Time::frameCount(), {p.x, p.y}});
        if (Input::GetMouseButtonUp(0)) ups.push_back({Time::frameCount(), {p.x, p.y}});
    }
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

class ScriptPlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ScriptTargets::Clear();
        RecordDump::Clear();
        GameObject::Create("Main Camera").AddComponent<Camera>();
        auto& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<Canvas>();
        button = &GameObject::Create("SpawnButton", &canvas);
        button->AddComponent<RectTransform>().SetBox({0, 0}, {100, 50}, {20, 30}, {0, 0});
        button->AddComponent<Image>();
        button->AddComponent<Button>().onClick.AddListener([this] { ++clicks; });
        cellA = &WorldCell("CellA", {-2, 1});
        cellB = &WorldCell("CellB", {3, -1});
        probe = &GameObject::Create("Probe").AddComponent<PointerProbe>();
        g.Step();
    }
    void TearDown() override
    {
        ScriptTargets::Clear();
        RecordDump::Clear();
    }

    GameObject& WorldCell(const std::string& name, Vec3 at)
    {
        auto& cell = GameObject::Create(name);
        cell.transform.localPosition = at;
        cell.AddComponent<BoxCollider>();
        return cell;
    }

    ScriptPlayer& Play(const std::string& script)
    {
        ScriptParse p = ParseScript(script);
        EXPECT_TRUE(p.ok()) << p.error;
        player = std::make_unique<ScriptPlayer>(
            p.commands, [this](PointerEvent e) { g.backend().QueuePointer(e.kind, e.position); }, out);
        return *player;
    }

    // Frames until the script ends or fails; -1 when it does not within the limit.
    int RunToEnd(int limit = 1000)
    {
        for (int frames = 0; frames < limit; ++frames) {
            player->BeforeFrame(g.engine());
            if (player->Finished()) return frames;
            g.Step();
        }
        return -1;
    }

    Vec2 ScreenOf(GameObject& o) { return g.ScreenPointOf(o); }

    TestGame g;
    std::ostringstream out;
    std::unique_ptr<ScriptPlayer> player;
    GameObject* button = nullptr;
    GameObject* cellA = nullptr;
    GameObject* cellB = nullptr;
    PointerProbe* probe = nullptr;
    int clicks = 0;
};
} // namespace

TEST_F(ScriptPlayerTest, ClickPressesAndReleasesOverTheButtonOnSuccessiveFrames)
{
    Play("click SpawnButton\nclick SpawnButton\n");
    player->BeforeFrame(g.engine());
    g.Step();
    EXPECT_TRUE(button->GetComponent<Button>()->IsPressed());
    EXPECT_EQ(clicks, 0);
    player->BeforeFrame(g.engine());
    g.Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(RunToEnd(), 2);
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(probe->downs.empty()); // the interface took both presses
}

TEST_F(ScriptPlayerTest, DragPressesOnOneRegisteredCellAndReleasesOnTheOther)
{
    auto cells = ScriptTargets::RegisterIndexed("mob", [this](int i) {
        return i == 0 ? cellA : i == 1 ? cellB : nullptr;
    });
    auto sell = ScriptTargets::Register("sell", [this] { return cellB; });
    Play("drag mob:0 mob:1\ndrag mob:1 sell\n");
    EXPECT_EQ(RunToEnd(), 6);
    ASSERT_EQ(probe->downs.size(), 2u);
    ASSERT_EQ(probe->ups.size(), 2u);
    EXPECT_EQ(probe->downs[0].at, ScreenOf(*cellA));
    EXPECT_EQ(probe->ups[0].at, ScreenOf(*cellB));
    EXPECT_EQ(probe->ups[0].frame - probe->downs[0].frame, 2); // press, move, release
    EXPECT_EQ(probe->downs[1].at, ScreenOf(*cellB));

    // The hit area's centre is aimed at, not the object's origin.
    cellA->GetComponent<BoxCollider>()->center = {0.5f, 0};
    probe->downs.clear();
    Play("drag mob:0 mob:1\n");
    RunToEnd();
    ASSERT_EQ(probe->downs.size(), 1u);
    EXPECT_EQ(probe->downs[0].at, ScreenOf(*cellA) + Vec2(0.5f * Camera::main()->PixelsPerUnit(), 0));
}

TEST_F(ScriptPlayerTest, ReleasedRegistrationsAndMissingObjectsAreUnknownNames)
{
    {
        auto cells = ScriptTargets::RegisterIndexed("mob", [this](int) { return cellA; });
        EXPECT_EQ(ScriptTargets::Resolve("mob:7"), cellA);
        EXPECT_EQ(ScriptTargets::Resolve("mob:-1"), nullptr);
        EXPECT_EQ(ScriptTargets::Resolve("mob:x"), nullptr);
    }
    EXPECT_EQ(ScriptTargets::Resolve("mob:0"), nullptr);

    struct Case {
        std::string script;
        int line;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"wait 0\n\nclick Nope\nclick SpawnButton\n", 3, "click: unknown name 'Nope'"},
        {"drag CellA mob:0\n", 1, "drag: unknown name 'mob:0'"},
        {"# hidden\nclick Hidden\n", 2, "click: 'Hidden' is hidden"},
        {"drag CellA FarAway\n", 1, "drag: 'FarAway' is off screen"},
        {"dump\n", 1, "dump: there is no player record to print"},
    };
    GameObject::Create("Hidden", button->parent()).SetActive(false);
    WorldCell("FarAway", {100, 0});
    for (const Case& c : cases) {
        Play(c.script);
        EXPECT_GE(RunToEnd(), 0) << c.script;
        EXPECT_TRUE(player->Failed()) << c.script;
        EXPECT_EQ(player->ErrorLine(), c.line) << c.script;
        EXPECT_NE(player->Error().find(c.error), std::string::npos) << c.script << "-> " << player->Error();
    }
    EXPECT_EQ(clicks, 0); // nothing after a fault runs
    EXPECT_TRUE(probe->downs.empty());
}

TEST_F(ScriptPlayerTest, WaitCountsRealSecondsEvenWhenGameTimeStands)
{
    Time::setTimeScale(0);
    int dumps = 0;
    RecordDump::SetProvider([&dumps] { return "{\"n\":" + std::to_string(++dumps) + "}"; });
    Play("wait 0.5\ndump\nwait 0.25\ndump\n");
    EXPECT_EQ(RunToEnd(), 45);
    EXPECT_EQ(out.str(), "{\"n\":1}\n{\"n\":2}\n");
}

TEST_F(ScriptPlayerTest, PauseResumeAndDumpTakeNoFrames)
{
    RecordDump::SetProvider([] { return std::string("{\"a\":\n1}"); });
    Play("pause\ndump\nresume\n");
    EXPECT_EQ(RunToEnd(), 0);
    EXPECT_EQ(probe->pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(out.str(), "{\"a\": 1}\n"); // always one line
}
