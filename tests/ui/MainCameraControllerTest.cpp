/*
 * Checks how the camera, the room layers, the strip and the room buttons act together when the
 * player moves between rooms. The fixture builds a small scene by hand, wires it while its objects
 * are inactive and only then wakes it, so each test starts in the main room with the game manager
 * not yet ready. A test normally calls Ready(), asks for a move through the camera, a button, a
 * key or a swipe, and then steps time. What must change at once is checked straight after the
 * request, and what belongs to the arrival is checked after Arrive(). The active room, the user
 * record and the game manager are reached through statics.
 */
#include "ui/MainCameraController.h"
#include "board/GameManager.h"
#include "board/TransitionStrip.h"
#include "core/EnumExtensions.h"
#include "core/RuntimeDB.h"
#include "platform/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/templates/RoomCanvasTemplate.h"
#include "ui/MainUIController.h"
#include "ui/RoomCanvasController.h"
#include "ui/RoomNavigationInput.h"
#include "ui/SwitchRoomButton.h"
#include "ui/UiTestFixture.h"

#include <array>

namespace {
// The arrays below have four slots and are indexed by the enum value, so these rooms must keep
// values from 0 to 3.
constexpr std::array<RoomType, 4> kRooms{RoomType::Main, RoomType::Mining, RoomType::Dungeon, RoomType::Crafting};
// Viewpoints lie on the x axis at the room's value times this, so the main room is at 0 and the
// mining room at 12. Tests read the camera's x to tell which room it has reached.
constexpr float kSpacing = 12;
constexpr int kMiningLevel = 3;
constexpr int kCraftingLevel = 5;

// Gives each room and key its own colour, so that a sky blended towards the wrong room or with its
// two keys swapped fails the test. Main gives shades 0 and 20, mining 40 and 60, and the highest
// possible is 3 * 40 + 20 = 140, well inside 0 to 255.
Color Sky(RoomType room, int key)
{
    const int shade = 40 * static_cast<int>(room) + 20 * key;
    return Color::Rgb(shade, 255 - shade, 100);
}

// The four rooms' layers, the main interface, a game manager with its strip, the camera controller and
// one row of room buttons with a home button on the mining room's overlay.
class CameraTest : public UiTest {
protected:
    CameraTest()
    {
        // The home button test reads the list of played clips, so sound has to exist before any
        // button is pressed.
        MakeAudio();
        RuntimeDB::localUser = std::make_unique<User>();
        // Level 1 is below both 3 and 5, so the mining and crafting rooms are locked unless a test
        // raises the level.
        RuntimeDB::localUser->userProgress.Level.userLevel = 1;

        GameObject& roomsObject = GameObject::Create("RoomsCanvas");
        // Objects stay inactive while their components are added and wired, because a component
        // that woke earlier would find its fields still empty. They are switched on together at
        // the end.
        roomsObject.SetActive(false);
        roomsObject.AddComponent<RectTransform>().SetStretch();
        roomsCanvas = &roomsObject.AddComponent<Canvas>();
        for (RoomType room : kRooms) {
            // The main room and the dungeon get level 0, which leaves them open to everyone.
            const int level = room == RoomType::Mining ? kMiningLevel : room == RoomType::Crafting ? kCraftingLevel : 0;
            layers[static_cast<size_t>(room)] = &RoomCanvasTemplate::Build(roomsObject, room, level);
        }
        light = &GameObject::Create("CraftingLight");
        GameObject& uiObject = GameObject::Create("MainUIController");
        uiObject.SetActive(false);
        ui = &uiObject.AddComponent<MainUIController>();
        ui->RoomsCanvas = roomsCanvas;
        ui->CraftingLight = light;
        for (auto* layer : layers) ui->roomCanvasControllers.emplace_back(layer);

        // Never woken: it only stands for "initialised or not" and carries the strip.
        GameObject& managerObject = GameObject::Create("GameManager");
        managerObject.SetActive(false);
        manager = &managerObject.AddComponent<GameManager>();
        GameObject& stripObject = GameObject::Create("Strip", &managerObject);
        strip = &stripObject.AddComponent<TransitionStrip>();
        stripAnimator = &stripObject.AddComponent<Animator>();
        strip->animator = stripAnimator;
        manager->TransitionStrip = strip;
        // Set by hand, since the manager's object stays inactive and would not register itself.
        GameManager::Instance = manager;

        cameraObject = &GameObject::Create("Main Camera");
        GameObject& controllerObject = GameObject::Create("MainCameraController");
        controllerObject.SetActive(false);
        camera = &controllerObject.AddComponent<MainCameraController>();
        camera->Camera = cameraObject;
        camera->MainUIController = ui;
        // The template sky starts in the main room's colours. The sky test later checks that it
        // still has them, because blending must only touch the controller's own material.
        camera->GradientBackgroundMat.SetColor(MainCameraController::kTopColor, Sky(RoomType::Main, 0));
        camera->GradientBackgroundMat.SetColor(MainCameraController::kBottomColor, Sky(RoomType::Main, 1));
        for (RoomType room : kRooms)
            camera->rooms.coordsList.push_back(
                {room, {static_cast<float>(room) * kSpacing, 0, -10}, {}, {{Sky(room, 0), Sky(room, 1)}}});

        GameObject& menu = GameObject::Create("RoomMenu");
        menuAnimator = &menu.AddComponent<Animator>();
        for (RoomType room : kRooms) {
            GameObject& object = GameObject::Create("RoomButton:" + std::string(EnumExtensions::GetName(room)), &menu);
            object.SetActive(false);
            object.AddComponent<Button>();
            SwitchRoomButton& button = object.AddComponent<SwitchRoomButton>();
            button.RoomType = room;
            button._menuAnimator = menuAnimator;
            row[static_cast<size_t>(room)] = &button;
        }
        GameObject& homeObject = GameObject::Create("HomeButton:Mining", &Layer(RoomType::Mining).gameObject());
        homeObject.SetActive(false);
        homeObject.AddComponent<Button>();
        home = &homeObject.AddComponent<SwitchRoomButton>();
        // Marks the button as sitting on an overlay and not in the row. Its target room is left at
        // the default, and pressing it leads to the main room.
        home->popupButton = true;
        // Every row button knows the three others and the home button, and the home button knows
        // all four in the row. A press can therefore switch its own room's button off and the
        // others on, whichever button was used.
        for (SwitchRoomButton* button : row) {
            for (SwitchRoomButton* other : row)
                if (other != button) button->OtherSwitchButtons.emplace_back(other);
            button->OtherSwitchButtons.emplace_back(home);
            home->OtherSwitchButtons.emplace_back(button);
        }

        // Woken from the layers up to the buttons: the interface needs its layers, the camera
        // needs the interface, and the buttons come last.
        roomsObject.SetActive(true);
        uiObject.SetActive(true);
        controllerObject.SetActive(true);
        for (SwitchRoomButton* button : row) button->gameObject().SetActive(true);
        homeObject.SetActive(true);
        // One frame lets start-up work finish, so tests see the row with the main room's button
        // already off.
        g.Step();
    }
    // The static pointer outlives the fixture, so it is cleared to keep the next test from meeting
    // this one's manager.
    ~CameraTest() override { GameManager::Instance = nullptr; }

    RoomCanvasController& Layer(RoomType room) { return *layers[static_cast<size_t>(room)]; }
    SwitchRoomButton& Row(RoomType room) { return *row[static_cast<size_t>(room)]; }
    bool Interactable(RoomType room) { return Row(room).button->interactable; }
    // The room whose layer is open, or Loading when none or more than one is.
    RoomType OpenLayer()
    {
        RoomType open = RoomType::Loading;
        int count = 0;
        for (RoomType room : kRooms)
            if (Layer(room).canvas->enabled()) {
                open = room;
                ++count;
            }
        // Two open layers count as Loading too, so a test that expects a certain room also proves
        // that the other three are closed.
        return count == 1 ? open : RoomType::Loading;
    }
    float CameraX() const { return cameraObject->transform.localPosition.x; }
    // Before this, arriving opens no layer. The flag is set first, then the main layer is opened
    // directly, without a move.
    void Ready()
    {
        manager->isInitialize = true;
        ui->EnableCanvas(RoomType::Main); // what the game manager does when it is ready
    }
    // Far longer than the 0.65 seconds a move may take to show its layer, so the glide has settled
    // as well.
    void Arrive() { g.StepSeconds(1.5); }
    // Counts over the whole history, including triggers sent before the test's own action. Tests
    // that have already shown the strip compare with an earlier count.
    size_t StripTriggers(const char* name) const
    {
        size_t n = 0;
        for (const auto& t : stripAnimator->TriggerHistory()) n += t == name;
        return n;
    }

    // All of these are filled in by the constructor and merely point into the scene; the fixture
    // never deletes them.
    Canvas* roomsCanvas = nullptr;
    std::array<RoomCanvasController*, 4> layers{};
    GameObject* light = nullptr;
    MainUIController* ui = nullptr;
    GameManager* manager = nullptr;
    TransitionStrip* strip = nullptr;
    Animator* stripAnimator = nullptr;
    GameObject* cameraObject = nullptr;
    MainCameraController* camera = nullptr;
    Animator* menuAnimator = nullptr;
    std::array<SwitchRoomButton*, 4> row{};
    SwitchRoomButton* home = nullptr;
};

// Runs without Ready(), so the row's first state does not depend on the game manager.
TEST_F(CameraTest, StartsInTheMainRoomWithItsButtonOff)
{
    EXPECT_EQ(MainCameraController::ActiveRoom, RoomType::Main);
    EXPECT_EQ(MainCameraController::Instance.get(), camera);
    EXPECT_EQ(RenderSettings::skybox, camera->dynamicMat);
    EXPECT_FALSE(Interactable(RoomType::Main));
    EXPECT_TRUE(Interactable(RoomType::Mining));
    EXPECT_TRUE(Interactable(RoomType::Crafting));

    GameObject& second = GameObject::Create("SecondCamera");
    second.AddComponent<MainCameraController>();
    // The second controller gets a frame to wake and give way before the instance is checked.
    g.Step();
    EXPECT_EQ(MainCameraController::Instance.get(), camera) << "a second camera controller removes itself";
}

TEST_F(CameraTest, AMoveGlidesToTheNextRoomInAboutHalfASecondAndShowsItsLayerOnArrival)
{
    Ready();
    // Exactly the level the room asks for, so the arrival below must show it without its overlay.
    RuntimeDB::localUser->userProgress.Level.userLevel = kMiningLevel;
    std::vector<RoomType> heard;
    // Declared after the list it writes to, so it is destroyed first and the callback never
    // outlives the list.
    Subscription listen = MainCameraController::OnRoomChange.Subscribe([&](RoomType r) { heard.push_back(r); });
    ASSERT_TRUE(Row(RoomType::Mining).button->Click());
    EXPECT_EQ(MainCameraController::ActiveRoom, RoomType::Mining) << "at once, not on arrival";
    EXPECT_EQ(heard, std::vector<RoomType>{RoomType::Mining});
    EXPECT_EQ(OpenLayer(), RoomType::Loading) << "no layer while moving";
    EXPECT_FALSE(roomsCanvas->enabled());
    EXPECT_EQ(menuAnimator->TriggerHistory().back(), SwitchRoomButton::kCloseTrigger);
    EXPECT_TRUE(g.log().Contains("Move To Mining"));

    // Stays at -1 if the layer never shows within 120 frames, and then the lower bound below
    // fails, so a camera that never arrives cannot pass.
    double arrivedAt = -1;
    const double start = Time::time();
    for (int i = 0; i < 120 && arrivedAt < 0; ++i) {
        g.Step();
        if (camera->uiShows) arrivedAt = Time::time() - start;
    }
    EXPECT_GT(arrivedAt, 0.35);
    EXPECT_LT(arrivedAt, 0.65);
    // The layer opens a little before the glide ends: anywhere between 11 and 13 counts as arrived
    // here, and the camera settles on 12 only later.
    EXPECT_LT(std::fabs(CameraX() - kSpacing), 1.0f);
    EXPECT_EQ(OpenLayer(), RoomType::Mining);
    EXPECT_FALSE(Layer(RoomType::Mining).isPopupGroupEnabled);
    Arrive();
    EXPECT_NEAR(CameraX(), kSpacing, 0.01f) << "keeps gliding to the viewpoint";
}

// With reduced motion the camera cuts: it is at the next room after one physics step, and shows its
// layer at once; the glide is the same as ever once the setting is off again.
TEST_F(CameraTest, ReducedMotionCutsToTheNextRoomInsteadOfGliding)
{
    Ready();
    RuntimeDB::localUser->userProgress.Level.userLevel = kMiningLevel;
    RuntimeDB::localUser->Settings.reducedMotion = true;
    ASSERT_TRUE(camera->MoveToMining());
    // The camera moves in the physics step, so exactly one is run. The position is compared for
    // equality because a cut leaves no remainder.
    g.StepSeconds(TimeState::fixedDeltaTime);
    EXPECT_EQ(CameraX(), kSpacing);
    EXPECT_TRUE(camera->uiShows);
    EXPECT_EQ(OpenLayer(), RoomType::Mining);

    RuntimeDB::localUser->Settings.reducedMotion = false;
    // Waits out the 0.1 second guard, or the move back would be refused.
    g.StepSeconds(0.2);
    ASSERT_TRUE(camera->MoveToMain());
    g.StepSeconds(TimeState::fixedDeltaTime);
    // After one step of a glide from 12 towards 0 the camera is still beyond 6, whereas a cut
    // would already read 0.
    EXPECT_GT(CameraX(), kSpacing / 2) << "glides again";
}

// The sky blends towards the target room's two colours, whatever the room the camera comes from.
TEST_F(CameraTest, TheSkyBlendsTowardsTheTargetRoomsColours)
{
    // Ready() is not needed, because the camera and the sky move even before the game manager is
    // ready.
    ASSERT_TRUE(camera->MoveToDungeon());
    g.StepSeconds(3);
    // Adds up the differences of the three channels, so a small blending remainder passes but a
    // different room's colour does not.
    auto near = [](Color a, Color b) {
        return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) < 0.02f;
    };
    EXPECT_TRUE(near(camera->dynamicMat->GetColor(MainCameraController::kTopColor), Sky(RoomType::Dungeon, 0)));
    EXPECT_TRUE(near(camera->dynamicMat->GetColor(MainCameraController::kBottomColor), Sky(RoomType::Dungeon, 1)));
    EXPECT_TRUE(near(camera->GradientBackgroundMat.GetColor(MainCameraController::kTopColor), Sky(RoomType::Main, 0)))
        << "the template stays as it was";
}

// One pair of requests: the first always asks for the mining room, the second for the room given
// here after the given pause. The lock holds for both.
struct GuardCase {
    const char* name;
    double secondsBetween;
    bool locked;
    RoomType second;
    bool secondTaken;
};

// GoogleTest finds this through the argument's namespace and prints the case's name in place of
// its raw bytes, so it must stay beside the struct.
void PrintTo(const GuardCase& c, std::ostream* out)
{
    *out << c.name;
}

class CameraGuardTest : public CameraTest, public testing::WithParamInterface<GuardCase> {};

// Two requests: the second is taken only 0.1 s after the first; nothing is taken while locked.
TEST_P(CameraGuardTest, TheSecondRequest)
{
    const GuardCase& c = GetParam();
    Ready();
    // Set before the first request and never lifted, so in the locked case both requests must be
    // refused.
    camera->lockedByUI = c.locked;
    const bool firstTaken = camera->MoveToMining();
    EXPECT_EQ(firstTaken, !c.locked);
    g.StepSeconds(c.secondsBetween);
    EXPECT_EQ(camera->MoveTo(c.second), c.secondTaken);
    // The last request taken decides the room. With a 0.05 second pause the second is refused and
    // the camera ends in the mining room at x = 12; when locked, neither is taken and it stays in
    // the main room at 0.
    const RoomType expected = c.secondTaken ? c.second : (firstTaken ? RoomType::Mining : RoomType::Main);
    EXPECT_EQ(MainCameraController::ActiveRoom, expected);
    Arrive();
    EXPECT_NEAR(CameraX(), static_cast<float>(expected) * kSpacing, 0.05f);
    EXPECT_EQ(OpenLayer(), expected);
}

// 0.05 and 0.12 seconds lie on either side of the 0.1 second guard. The names become part of the
// test names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, CameraGuardTest,
                         testing::Values(GuardCase{"WithinTheGuard", 0.05, false, RoomType::Dungeon, false},
                                         GuardCase{"AfterTheGuard", 0.12, false, RoomType::Dungeon, true},
                                         GuardCase{"SameRoomAfterTheGuard", 0.5, false, RoomType::Mining, true},
                                         GuardCase{"LockedByUI", 0.5, true, RoomType::Dungeon, false}),
                         [](const testing::TestParamInfo<GuardCase>& info) { return std::string(info.param.name); });

// A request for the current room is a full move: it closes the layer at once, and since there is
// no distance left, the next physics step already counts as the arrival.
TEST_F(CameraTest, AMoveToTheRoomTheCameraIsAtClosesTheLayerAndShowsItAgainAtTheNextStep)
{
    Ready();
    Arrive();
    ASSERT_EQ(OpenLayer(), RoomType::Main);
    ASSERT_TRUE(camera->MoveToMain());
    EXPECT_EQ(OpenLayer(), RoomType::Loading);
    g.StepSeconds(TimeState::fixedDeltaTime);
    EXPECT_EQ(OpenLayer(), RoomType::Main);
}

// The row shows the room the camera heads for, never one whose move the camera refused.
TEST_F(CameraTest, TheButtonRowFollowsOnlyTheMovesTheCameraTook)
{
    Ready();
    Row(RoomType::Mining).Invoke();
    Row(RoomType::Dungeon).Invoke(); // inside the guard: refused
    EXPECT_EQ(MainCameraController::ActiveRoom, RoomType::Mining);
    EXPECT_FALSE(Interactable(RoomType::Mining));
    EXPECT_TRUE(Interactable(RoomType::Dungeon)) << "the player can still go to the dungeon";
    EXPECT_TRUE(Interactable(RoomType::Main));
    // Only the accepted press closes the menu; the refused one must send no trigger.
    EXPECT_EQ(std::count(menuAnimator->TriggerHistory().begin(), menuAnimator->TriggerHistory().end(),
                         std::string(SwitchRoomButton::kCloseTrigger)),
              1);

    // Past the guard, so if the key is ignored it is for want of a listener and not because the
    // camera refused it.
    g.StepSeconds(0.2);
    g.backend().QueueKey(KeyCode::RightArrow); // with no one to hear it the key does nothing
    g.Step();
    EXPECT_EQ(MainCameraController::ActiveRoom, RoomType::Mining);
}

TEST_F(CameraTest, ArrowKeysAndSwipesSendTheSameRequests)
{
    // The base scene has no key or swipe input, so only this test adds it. The step after Ready()
    // lets it start before the first key arrives.
    GameObject::Create("RoomNavigationInput").AddComponent<RoomNavigationInput>();
    Ready();
    g.Step();
    g.backend().QueueKey(KeyCode::RightArrow);
    g.Step();
    EXPECT_EQ(MainCameraController::ActiveRoom, RoomType::Mining);
    EXPECT_FALSE(Interactable(RoomType::Mining)) << "the row follows the key";
    EXPECT_TRUE(Interactable(RoomType::Main));
    g.backend().QueueKey(KeyCode::RightArrow); // inside the guard
    g.Step();
    EXPECT_EQ(MainCameraController::ActiveRoom, RoomType::Mining);

    g.StepSeconds(0.2);
    g.backend().QueueKey(KeyCode::LeftArrow);
    g.Step();
    EXPECT_EQ(MainCameraController::ActiveRoom, RoomType::Main);
    // Waits out the guard again, so that only the missing room on the left can stop this key.
    g.StepSeconds(0.2);
    g.backend().QueueKey(KeyCode::LeftArrow); // no room left of the main one
    g.Step();
    EXPECT_EQ(MainCameraController::ActiveRoom, RoomType::Main);

    // A swipe to the left across the (empty) world brings in the room on the right.
    g.backend().Press({450, 500});
    // Each pointer event gets its own frame, so the input sees a press, a drag and a release in
    // turn. The path runs 350 to the left and only 30 upwards.
    g.Step();
    g.backend().Move({250, 520});
    g.Step();
    g.backend().Release({100, 530});
    g.Step();
    EXPECT_EQ(MainCameraController::ActiveRoom, RoomType::Mining);
    EXPECT_FALSE(Interactable(RoomType::Mining));
}

// A step of 1 means the room on the right, -1 the one on the left and 0 no move. A finger going
// left gives 1, since it pulls the right-hand room in.
struct SwipeCase {
    const char* name;
    Vec2 from, to;
    int step;
};

// With a width of 540 a fifth is 108. The path from 300 to 192 is exactly 108 and counts, so the
// limit is inclusive, while 100 is too short. The steep path goes 200 sideways but 300 upwards and
// is refused for its direction.
TEST(RoomSwipe, AStepNeedsAMostlySidewaysPathOfAFifthOfTheScreen)
{
    const SwipeCase cases[] = {
        {"left", {400, 500}, {200, 520}, 1},         {"right", {100, 500}, {300, 480}, -1},
        {"short", {300, 500}, {200, 500}, 0},        {"steep", {400, 300}, {200, 600}, 0},
        {"just long enough", {300, 0}, {192, 0}, 1}, {"tap", {300, 300}, {300, 300}, 0},
    };
    for (const SwipeCase& c : cases) EXPECT_EQ(RoomNavigationInput::SwipeStep(c.from, c.to, 540), c.step) << c.name;
}

struct LockCase {
    const char* name;
    int playerLevel;
    bool locked;
};

void PrintTo(const LockCase& c, std::ostream* out)
{
    *out << c.name;
}

class CameraLockTest : public CameraTest, public testing::WithParamInterface<LockCase> {};

// A room is open from its level on; the overlay names that level.
TEST_P(CameraLockTest, ArrivingInTheMiningRoom)
{
    Ready();
    // Set before the move, because the level is compared when the layer opens on arrival.
    RuntimeDB::localUser->userProgress.Level.userLevel = GetParam().playerLevel;
    ASSERT_TRUE(camera->MoveToMining());
    Arrive();
    RoomCanvasController& mining = Layer(RoomType::Mining);
    EXPECT_EQ(mining.isPopupGroupEnabled, GetParam().locked);
    // Alpha, raycasts and interaction must change together: a hidden overlay that still blocked
    // raycasts would swallow presses meant for the room beneath.
    EXPECT_EQ(mining.popupCanvasGroup->alpha, GetParam().locked ? 1.0f : 0.0f);
    EXPECT_EQ(mining.popupCanvasGroup->blocksRaycasts, GetParam().locked);
    EXPECT_EQ(mining.popupCanvasGroup->interactable, GetParam().locked);
    // The text names the room's level in all three cases, even when the overlay is hidden.
    EXPECT_EQ(mining.needLevelText->text, "You need level \n<size=180>3</size>\nto unlock this room");
}

// Levels 2, 3 and 4 around the limit, where 3 itself already opens the room.
INSTANTIATE_TEST_SUITE_P(Levels, CameraLockTest,
                         testing::Values(LockCase{"Below", kMiningLevel - 1, true}, LockCase{"At", kMiningLevel, false},
                                         LockCase{"Above", kMiningLevel + 1, false}),
                         [](const testing::TestParamInfo<LockCase>& info) { return std::string(info.param.name); });

TEST_F(CameraTest, ALevelUpInALockedRoomLiftsTheOverlayOnlyAtTheNextArrival)
{
    Ready();
    ASSERT_TRUE(camera->MoveToMining());
    Arrive();
    ASSERT_TRUE(Layer(RoomType::Mining).isPopupGroupEnabled);
    RuntimeDB::localUser->userProgress.Level.userLevel = kMiningLevel;
    // Only lets time pass; with no new request there is no new arrival, so the overlay stays
    // although the level now suffices.
    Arrive();
    EXPECT_TRUE(Layer(RoomType::Mining).isPopupGroupEnabled);
    ASSERT_TRUE(camera->MoveToMain());
    Arrive();
    ASSERT_TRUE(camera->MoveToMining());
    Arrive();
    EXPECT_FALSE(Layer(RoomType::Mining).isPopupGroupEnabled);
}

TEST_F(CameraTest, MovesBeforeTheGameManagerIsReadyMoveTheCameraButOpenNoLayer)
{
    ASSERT_TRUE(camera->MoveToMining());
    Arrive();
    EXPECT_NEAR(CameraX(), kSpacing, 0.05f);
    EXPECT_FALSE(camera->uiShows);
    EXPECT_FALSE(roomsCanvas->enabled());
    EXPECT_EQ(StripTriggers(TransitionStrip::kShowTrigger), 0u);

    // The camera already stands in the mining room while this opens the main layer. The next
    // physics step completes the pending arrival, which must close the main layer and open the
    // mining one.
    Ready(); // opens the main layer, as the game manager does
    g.StepSeconds(TimeState::fixedDeltaTime);
    EXPECT_TRUE(camera->uiShows);
    EXPECT_EQ(OpenLayer(), RoomType::Mining) << "only the layer of the room the camera is at";
    EXPECT_EQ(StripTriggers(TransitionStrip::kShowTrigger), 1u);
}

TEST_F(CameraTest, TheCraftingRoomSwitchesItsLightOnAndNeverShowsTheStrip)
{
    Ready();
    Arrive();
    // The arrival in the main room has shown the strip already, so later counts are compared with
    // this one.
    const size_t shown = StripTriggers(TransitionStrip::kShowTrigger);
    ASSERT_TRUE(camera->MoveToCrafting());
    EXPECT_EQ(stripAnimator->TriggerHistory().back(), TransitionStrip::kHideTrigger);
    Arrive();
    EXPECT_EQ(OpenLayer(), RoomType::Crafting);
    EXPECT_TRUE(light->activeSelf());
    EXPECT_EQ(StripTriggers(TransitionStrip::kShowTrigger), shown);

    ASSERT_TRUE(camera->MoveToDungeon());
    // Goes off when the move begins, not when the camera reaches the dungeon.
    EXPECT_FALSE(light->activeSelf());
    Arrive();
    EXPECT_FALSE(light->activeSelf());
    EXPECT_EQ(StripTriggers(TransitionStrip::kShowTrigger), shown + 1);
    EXPECT_EQ(stripAnimator->TriggerHistory().back(), TransitionStrip::kShowTrigger);
}

TEST_F(CameraTest, TheHomeButtonOfALockedOverlayGoesToTheMainRoomAndLeavesItsButtonOff)
{
    Ready();
    // The player is at level 1 and the room asks for 3, so the overlay with the home button is up
    // on arrival.
    Row(RoomType::Mining).Invoke();
    Arrive();
    ASSERT_TRUE(Layer(RoomType::Mining).isPopupGroupEnabled);
    const size_t menuTriggers = menuAnimator->TriggerHistory().size();
    ASSERT_TRUE(home->button->Click());
    EXPECT_EQ(MainCameraController::ActiveRoom, RoomType::Main);
    // The home button has no place in the row, yet the row must end up as if the main room's own
    // button had been pressed.
    EXPECT_FALSE(Interactable(RoomType::Main));
    EXPECT_TRUE(Interactable(RoomType::Mining));
    EXPECT_TRUE(Interactable(RoomType::Dungeon));
    EXPECT_EQ(menuAnimator->TriggerHistory().size(), menuTriggers) << "the home button is not in the menu";
    EXPECT_EQ(PlayedClips().back(), SoundsDatabase::ClipId(SoundType::move));
    Arrive();
    EXPECT_EQ(OpenLayer(), RoomType::Main);
}
} // namespace
