/*
 * Plays small scripts against a running test game and checks what reaches the interface, the board
 * and the output stream. A script is parsed into commands, and the player acts on them in
 * BeforeFrame, queuing pointer events that the next Step delivers. Commands that need no frame run
 * one after another within a single BeforeFrame. Named targets, the record provider and the board
 * input switch are global state, so the fixture clears the first two around each test, and a test
 * that turns board input off turns it on again.
 */
#include "app/ScriptPlayer.h"
#include "app/ScriptParser.h"
#include "app/TargetList.h"
#include "board/RaycastController.h"
#include "platform/Camera.h"
#include "platform/Physics.h"
#include "platform/RecordDump.h"
#include "platform/ScriptTargets.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rooms/crafting/TableTap.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {
// What the world saw of the pointer, frame by frame.
struct PointerProbe : Component {
    struct Seen {
        int64_t frame;
        Vec2 at;
    };
    // Each entry keeps its frame number, so a test can measure how many frames lie between a press
    // and its release, not just that both happened. The lists only grow; a test that plays a
    // second script clears them first.
    std::vector<Seen> downs, ups;
    std::vector<bool> pauses;
    void Update() override
    {
        Vec3 p = Input::mousePosition();
        // A press that the interface takes does not show up here, so an empty downs list means
        // that no press got through to the world.
        if (Input::GetMouseButtonDown(0)) downs.push_back({Time::frameCount(), {p.x, p.y}});
        if (Input::GetMouseButtonUp(0)) ups.push_back({Time::frameCount(), {p.x, p.y}});
    }
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

class ScriptPlayerTest : public ::testing::Test {
protected:
    // The target and record registries outlive a single game, so names left by an earlier test
    // would still resolve here. The closing Step runs one frame with the scene in place before a
    // script looks anything up.
    void SetUp() override
    {
        ScriptTargets::Clear();
        RecordDump::Clear();
        GameObject::Create("Main Camera").AddComponent<Camera>();
        auto& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<Canvas>();
        button = &GameObject::Create("SpawnButton", &canvas);
        // The arguments in use are the size and the offset from the top left: this box spans x 20
        // to 120 and y 30 to 80, so a click aims at (70, 55).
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

    // An interface object with a box at (x, y) from the top left, in reference pixels.
    GameObject& Box(const std::string& name, GameObject& parent, Vec2 at, Vec2 size = {100, 50})
    {
        auto& object = GameObject::Create(name, &parent);
        object.AddComponent<RectTransform>().SetBox({0, 0}, size, at, {0, 0});
        object.AddComponent<Image>();
        return object;
    }
    Button& ButtonBox(const std::string& name, GameObject& parent, Vec2 at)
    {
        return Box(name, parent, at).AddComponent<Button>();
    }
    GameObject& canvas() { return *button->parent(); }

    GameObject& WorldCell(const std::string& name, Vec3 at)
    {
        auto& cell = GameObject::Create(name);
        cell.transform.localPosition = at;
        cell.AddComponent<BoxCollider>();
        return cell;
    }

    // Replaces the previous player, so a reference returned earlier is dead after the next call.
    // The output stream is shared and not emptied: a test that compares the text of a second
    // script must reset it first. No clock callback is passed, which makes the clock command fail
    // in scripts started here.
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
        // The end is checked after BeforeFrame but before Step, so the result is the number of
        // frames stepped. A script of instant commands gives 0, and a click gives 2: press and
        // step, release and step, then the third BeforeFrame finds nothing left. A failed script
        // counts as finished too, so callers must ask Failed() separately.
        for (int frames = 0; frames < limit; ++frames) {
            player->BeforeFrame(g.engine());
            if (player->Finished()) return frames;
            g.Step();
        }
        return -1;
    }

    Vec2 ScreenOf(GameObject& o) { return g.ScreenPointOf(o); }

    // Declared first, so it is built before the other members and destroyed after them. The player
    // must go before the stream it writes to and the game its callback queues into, and reverse
    // destruction order ensures that. The object pointers below own nothing.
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

// Steps the first click by hand to see the state between its two frames: pressed after one,
// counted after the second. Only the release makes a click, and the second command does not start
// until the first has released.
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
    // The returned handle keeps the registration alive, so it must stay in a named variable for as
    // long as scripts use the prefix. The first callback maps an index to an object, the second
    // lists the indices in use.
    auto cells = ScriptTargets::RegisterIndexed(
        "mob", [this](int i) { return i == 0   ? cellA
                                      : i == 1 ? cellB
                                               : nullptr; },
        [] {
            return std::vector<int>{0, 1};
        });
    auto sell = ScriptTargets::Register("sell", [this] { return cellB; });
    Play("drag mob:0 mob:1\ndrag mob:1 sell\n");
    // Each drag takes three frames, one each for press, move and release, so two drags take six.
    // The second drag starts and ends on cellB, because "sell" resolves to the same object as
    // mob:1.
    EXPECT_EQ(RunToEnd(), 6);
    ASSERT_EQ(probe->downs.size(), 2u);
    ASSERT_EQ(probe->ups.size(), 2u);
    EXPECT_EQ(probe->downs[0].at, ScreenOf(*cellA));
    EXPECT_EQ(probe->ups[0].at, ScreenOf(*cellB));
    EXPECT_EQ(probe->ups[0].frame - probe->downs[0].frame, 2); // press, move, release
    EXPECT_EQ(probe->downs[1].at, ScreenOf(*cellB));

    // The hit area's centre is aimed at, not the object's origin.
    cellA->GetComponent<BoxCollider>()->center = {0.5f, 0};
    // The probe still holds the two presses of the first script; without this, the count and the
    // index below would refer to them.
    probe->downs.clear();
    Play("drag mob:0 mob:1\n");
    RunToEnd();
    ASSERT_EQ(probe->downs.size(), 1u);
    EXPECT_EQ(probe->downs[0].at, ScreenOf(*cellA) + Vec2(0.5f * Camera::main()->PixelsPerUnit(), 0));
}

TEST_F(ScriptPlayerTest, ReleasedRegistrationsAndMissingObjectsAreUnknownNames)
{
    {
        // This resolver answers cellA for whatever index it gets, so the null results for -1 and x
        // show that a bad index is turned away before the callback is asked. The empty lister
        // shows that resolving a name does not depend on the list.
        auto cells = ScriptTargets::RegisterIndexed("mob", [this](int) { return cellA; }, {});
        EXPECT_EQ(ScriptTargets::Resolve("mob:7"), cellA);
        EXPECT_EQ(ScriptTargets::Resolve("mob:-1"), nullptr);
        EXPECT_EQ(ScriptTargets::Resolve("mob:x"), nullptr);
    }
    // The handle went out of scope with the block above, and the prefix went with it.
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
        // Compares only a part of the message, because the off-screen error goes on to give the
        // coordinates.
        EXPECT_NE(player->Error().find(c.error), std::string::npos) << c.script << "-> " << player->Error();
    }
    EXPECT_EQ(clicks, 0); // nothing after a fault runs
    // The script with FarAway as its drop point has a valid start, so an empty list here means
    // that both ends of a drag are checked before anything is pressed.
    EXPECT_TRUE(probe->downs.empty());
}

// With the time scale at 0 a wait on game time would never end. The waits add up to 0.75 s, which
// is 45 frames of 1/60 s: 30 for the first and 15 for the second. The counter in the provider
// shows that each dump asks for a fresh record.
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
    // The record has a line break inside it, which the dump turns into a space. A reader can
    // therefore take each output line as one whole record.
    RecordDump::SetProvider([] { return std::string("{\"a\":\n1}"); });
    Play("pause\ndump\nresume\n");
    EXPECT_EQ(RunToEnd(), 0);
    EXPECT_EQ(probe->pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(out.str(), "{\"a\": 1}\n"); // always one line
}

TEST_F(ScriptPlayerTest, TargetsListWhatAPressWouldReachInAStableOrder)
{
    GameObject& cellC = WorldCell("CellC", {0, 2});
    GameObject& farAway = WorldCell("FarAway", {100, 0});
    // The lister gives its indices out of order on purpose: 10, 3, 1, 0, 7 must come out as 0, 1,
    // 10. Index 3 drops out because its object is off screen.
    auto cells = ScriptTargets::RegisterIndexed(
        "mob",
        [&](int i) {
            return i == 0 ? cellA : i == 1 ? cellB : i == 10 ? &cellC : i == 3 ? &farAway : nullptr;
        },
        [] {
            return std::vector<int>{10, 3, 1, 0, 7};
        }); // 7 answers nothing
    auto sell = ScriptTargets::Register("sell", [this] { return cellB; });

    int roomPresses = 0;
    ButtonBox("RoomButton:Mining", canvas(), {200, 30}).onClick.AddListener([&] { ++roomPresses; });
    // From here each control fails for a single reason, so an unwanted name in the output points
    // straight at the check that let it through.
    ButtonBox("Disabled", canvas(), {200, 100}).interactable = false;
    ButtonBox("OffScreen", canvas(), {600, 30});
    ButtonBox("Hidden", canvas(), {200, 170}).gameObject().SetActive(false);
    ButtonBox("Covered", canvas(), {200, 240});
    Box("Cover", canvas(), {200, 240}); // drawn later, so on top
    // A closed panel switches its canvas off and keeps its objects active.
    GameObject& panel = GameObject::Create("ClosedPanel", &canvas());
    panel.AddComponent<RectTransform>().SetBox({0, 0}, {540, 960}, {0, 0}, {0, 0});
    panel.AddComponent<Canvas>().SetEnabled(false);
    ButtonBox("closeButton:ClosedPanel", panel, {200, 310});
    // Click finds the first of two equal names, which does not answer: the name is no target.
    ButtonBox("Twin", canvas(), {320, 30}).interactable = false;
    ButtonBox("Twin", canvas(), {320, 100});
    // Nameless controls cannot be named in a script.
    ButtonBox("", canvas(), {320, 170});
    g.Step();

    Play("targets\n");
    EXPECT_EQ(RunToEnd(), 0);
    const std::string all = "{\"targets\":[{\"name\":\"RoomButton:Mining\",\"kind\":\"button\"},"
                            "{\"name\":\"SpawnButton\",\"kind\":\"button\"},"
                            "{\"name\":\"mob:0\",\"kind\":\"cell\"},{\"name\":\"mob:1\",\"kind\":\"cell\"},"
                            "{\"name\":\"mob:10\",\"kind\":\"cell\"},{\"name\":\"sell\",\"kind\":\"cell\"}]}\n";
    EXPECT_EQ(out.str(), all);
    // A listed name is one a click reaches, ':' and all.
    Play("click RoomButton:Mining\n");
    RunToEnd();
    EXPECT_EQ(roomPresses, 1);

    // Board input off: no cell can be dragged, the buttons still answer.
    out.str("");
    RaycastController::DisableRaycast();
    Play("targets\n");
    RunToEnd();
    RaycastController::EnableRaycast();
    EXPECT_EQ(out.str(), "{\"targets\":[{\"name\":\"RoomButton:Mining\",\"kind\":\"button\"},"
                         "{\"name\":\"SpawnButton\",\"kind\":\"button\"}]}\n");

    // An interface object over a cell takes the press; the open panel's button answers now.
    const Vec2 a = ScreenOf(*cellA);
    // The box starts 20 pixels before the cell's point on both axes and is 40 wide and high, so
    // its middle lies on the spot a press would aim at. The other cell stays uncovered and must
    // remain in the list.
    Box("Shade", canvas(), {a.x - 20, a.y - 20}, {40, 40});
    panel.GetComponent<Canvas>()->SetEnabled(true);
    g.Step();
    out.str("");
    Play("targets\n");
    RunToEnd();
    EXPECT_NE(out.str().find("{\"name\":\"closeButton:ClosedPanel\",\"kind\":\"button\"}"), std::string::npos)
        << out.str();
    EXPECT_EQ(out.str().find("\"mob:0\""), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("\"mob:1\""), std::string::npos) << out.str();
}

TEST_F(ScriptPlayerTest, NamesOrderWithTheirNumbersComparedAsNumbers)
{
    // Digit runs compare by value, so a9c comes before a10b, though plain text order would put
    // a10b first. "mob:2" and "mob:02" have equal values and still need a fixed order, with the
    // shorter first; std::sort is not stable and could otherwise return them either way round.
    std::vector<std::string> names = {"mob:10", "mob:2", "Mob", "mob:02", "mob:1", "mob", "a10b", "a9c", "a9b"};
    std::sort(names.begin(), names.end(), TargetList::NameLess);
    EXPECT_EQ(names,
              (std::vector<std::string>{"Mob", "a9b", "a9c", "a10b", "mob", "mob:1", "mob:2", "mob:02", "mob:10"}));
}

TEST_F(ScriptPlayerTest, ClickOnAButtonOfAClosedPanelStopsAsHidden)
{
    GameObject& panel = GameObject::Create("UpgradesPanel", &canvas());
    panel.AddComponent<RectTransform>().SetBox({0, 0}, {540, 960}, {0, 0}, {0, 0});
    panel.AddComponent<Canvas>().SetEnabled(false);
    // Right over the spawn button: a press on it would reach the spawn button instead.
    ButtonBox("closeButton:UpgradesPanel", panel, {20, 30}).onClick.AddListener([this] { clicks += 100; });
    g.Step();
    Play("click closeButton:UpgradesPanel\n");
    RunToEnd();
    EXPECT_TRUE(player->Failed());
    EXPECT_EQ(player->Error(), "click: 'closeButton:UpgradesPanel' is hidden");
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScriptPlayerTest, TextPrintsTheShownStringOfALabel)
{
    auto label = [&](const std::string& name, GameObject& parent, const std::string& text) -> Text& {
        auto& object = GameObject::Create(name, &parent);
        object.AddComponent<RectTransform>().SetBox({0, 0}, {100, 50}, {0, 0}, {0, 0});
        Text& t = object.AddComponent<Text>();
        t.text = text;
        return t;
    };
    label("LockText", canvas(), "<size=180>5</size>\nlevel needed");
    label("SpawnLabel", *button, "Spawn");
    label("Price", *button, "15").gameObject().SetActive(false); // a hidden caption does not count
    GameObject& two = GameObject::Create("TwoLabels", &canvas());
    label("First", two, "1");
    label("Second", two, "2");
    label("Off", canvas(), "x").SetEnabled(false);
    GameObject& panel = GameObject::Create("ClosedPanel", &canvas());
    panel.AddComponent<Canvas>().SetEnabled(false);
    label("PanelTitle", panel, "Upgrades");
    g.Step();

    // Covers the three ways to a label: by its own name, through the button that holds it, and by
    // name inside a parent with several. Tags are dropped, and a line break is printed as a
    // backslash and an n, so each command gives one output line.
    Play("text LockText\ntext SpawnButton\ntext First\n");
    EXPECT_EQ(RunToEnd(), 0);
    EXPECT_FALSE(player->Failed()) << player->Error();
    EXPECT_EQ(out.str(), "5\\nlevel needed\nSpawn\n1\n");

    struct Case {
        std::string name, error;
    };
    const std::vector<Case> cases = {
        {"Nope", "text: unknown name 'Nope'"},
        {"Price", "text: 'Price' is hidden"},
        {"Off", "text: 'Off' is hidden"},
        {"PanelTitle", "text: 'PanelTitle' is hidden"},
        {"CellA", "text: 'CellA' shows no text"},
        {"TwoLabels", "text: 'TwoLabels' holds 2 shown texts (First, Second); name one of them"},
    };
    for (const Case& c : cases) {
        out.str("");
        Play("wait 0\ntext " + c.name + "\ndump\n");
        RunToEnd();
        EXPECT_TRUE(player->Failed()) << c.name;
        EXPECT_EQ(player->ErrorLine(), 2) << c.name;
        EXPECT_EQ(player->Error(), c.error);
        EXPECT_EQ(out.str(), "") << c.name;
    }
}

TEST_F(ScriptPlayerTest, ClockMovesTheDeviceClockAndKillStopsAtOnce)
{
    std::vector<double> moves;
    RecordDump::SetProvider([] { return std::string("{}"); });
    ScriptParse p = ParseScript("clock +3600\nclock -0.5\nkill\ndump\nclick SpawnButton\n");
    ASSERT_TRUE(p.ok()) << p.error;
    // Builds the player directly because Play passes no clock callback. The callback receives
    // signed seconds and here just records them.
    player = std::make_unique<ScriptPlayer>(
        p.commands, [this](PointerEvent e) { g.backend().QueuePointer(e.kind, e.position); }, out,
        [&moves](double seconds) { moves.push_back(seconds); });
    EXPECT_EQ(RunToEnd(), 0);
    EXPECT_EQ(moves, (std::vector<double>{3600, -0.5}));
    EXPECT_TRUE(player->Killed());
    EXPECT_FALSE(player->Failed());
    EXPECT_EQ(player->CurrentLine(), 4); // what never ran
    g.Step(3);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(probe->pauses.empty());

    // Without a clock to move the command is a fault, not a silent no-op.
    Play("clock +1\n");
    RunToEnd();
    EXPECT_TRUE(player->Failed());
    EXPECT_EQ(player->Error(), "clock: this run has no device clock to move");
}

TEST_F(ScriptPlayerTest, APressThatCannotReachItsObjectStopsAndSaysWhy)
{
    ButtonBox("Disabled", canvas(), {200, 100}).interactable = false;
    ButtonBox("OffScreen", canvas(), {600, 30});
    ButtonBox("Hidden", canvas(), {200, 170}).gameObject().SetActive(false);
    ButtonBox("Covered", canvas(), {200, 240});
    Box("Cover", canvas(), {200, 240});
    auto cells = ScriptTargets::RegisterIndexed(
        "mob", [this](int i) { return i == 0 ? cellA : nullptr; }, [] { return std::vector<int>{0}; });
    const Vec2 a = ScreenOf(*cellA);
    Box("Shade", canvas(), {a.x - 20, a.y - 20}, {40, 40});
    g.Step();

    struct Case {
        std::string line, error;
        bool boardInput = true;
    };
    // The off-screen point is the box's centre: 600 + 100/2 = 650 and 30 + 50/2 = 55. The covered
    // cell appears once as the start of a drag and once as its end, since either one must stop the
    // command.
    const std::vector<Case> cases = {
        {"click Disabled", "click: 'Disabled' is disabled"},
        {"click OffScreen", "click: 'OffScreen' is off screen at (650, 55)"},
        {"click Hidden", "click: 'Hidden' is hidden"},
        {"click Covered", "click: 'Covered' is covered by 'Cover'"},
        {"drag mob:0 CellB", "drag: 'mob:0' is covered by 'Shade'"},
        {"drag CellB mob:0", "drag: 'mob:0' is covered by 'Shade'"},
        {"click SpawnButton", "", false}, // board input off leaves the interface alone
    };
    for (const Case& c : cases) {
        if (!c.boardInput) RaycastController::DisableRaycast();
        Play("wait 0\n" + c.line + "\n");
        RunToEnd();
        // Runs after each case, whether or not it switched the input off, so that one case cannot
        // leak into the next.
        RaycastController::EnableRaycast();
        EXPECT_EQ(player->Failed(), !c.error.empty()) << c.line;
        EXPECT_EQ(player->Error(), c.error) << c.line;
        if (!c.error.empty()) {
            EXPECT_EQ(player->ErrorLine(), 2) << c.line;
        }
    }
    // The one click comes from the last case, the only one expected to succeed.
    EXPECT_EQ(clicks, 1);

    // With board input off a cell says so, whatever covers it.
    RaycastController::DisableRaycast();
    Play("drag mob:0 CellB\n");
    RunToEnd();
    RaycastController::EnableRaycast();
    EXPECT_EQ(player->Error(), "drag: 'mob:0' is disabled: board input is off");
}

TEST_F(ScriptPlayerTest, WorldObjectsThatTakeTapsAreTargetsWhenNothingIsInFront)
{
    auto tapTarget = [&](const std::string& name, Vec3 at) -> GameObject& {
        GameObject& object = WorldCell(name, at);
        object.AddComponent<TableTap>();
        return object;
    };
    GameObject& slot = tapTarget("InsertCraftSpot:0", {-2, -3, 5});
    tapTarget("EndCraftSpot", {2, -3, 5});
    // Nearer the camera, over the end spot: its taps go to the blocker.
    WorldCell("Blocker", {2, -3, 2});
    tapTarget("Behind", {20, 0, 5}); // off screen
    g.Step();

    Play("targets\n");
    RunToEnd();
    EXPECT_NE(out.str().find("{\"name\":\"InsertCraftSpot:0\",\"kind\":\"world\"}"), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("EndCraftSpot"), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("Behind"), std::string::npos) << out.str();

    Play("click EndCraftSpot\n");
    RunToEnd();
    EXPECT_EQ(player->Error(), "click: 'EndCraftSpot' is covered by 'Blocker'");

    // An interface object over the slot takes its press too.
    const Vec2 s = ScreenOf(slot);
    Box("Panel", canvas(), {s.x - 30, s.y - 30}, {60, 60});
    g.Step();
    out.str("");
    // Both commands run on the same scene, so the list and the click must agree: the slot is
    // missing from the first and refused by the second, with the covering object named.
    Play("targets\nclick InsertCraftSpot:0\n");
    RunToEnd();
    EXPECT_EQ(out.str().find("InsertCraftSpot"), std::string::npos) << out.str();
    EXPECT_EQ(player->Error(), "click: 'InsertCraftSpot:0' is covered by 'Panel'");
}

// Three objects share the name and two are shown. The first shown one is read and the log gives
// its path, so the choice can be traced. This differs from one object holding several shown texts,
// which is a fault, and from a click, where the first object of that name decides even if it does
// not answer.
TEST_F(ScriptPlayerTest, TextReadsTheShownLabelOfSeveralWithOneName)
{
    GameObject& panel = GameObject::Create("ClosedPanel", &canvas());
    panel.AddComponent<Canvas>().SetEnabled(false);
    auto label = [&](GameObject& parent, const std::string& text) {
        auto& object = GameObject::Create("Title", &parent);
        object.AddComponent<RectTransform>().SetBox({0, 0}, {100, 50}, {0, 0}, {0, 0});
        object.AddComponent<Text>().text = text;
    };
    label(panel, "closed"); // made first, inside a panel that is shut
    GameObject& open = GameObject::Create("OpenPanel", &canvas());
    label(open, "open");
    label(open, "second");
    g.Step();

    Play("text Title\n");
    RunToEnd();
    EXPECT_FALSE(player->Failed()) << player->Error();
    EXPECT_EQ(out.str(), "open\n");
    EXPECT_TRUE(g.log().Contains("text Title: 2 shown objects have this name; read Canvas/OpenPanel/Title"));
}
