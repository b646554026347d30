/*
 * Checks the interface controller without a camera: opening and closing room layers, closing menu
 * panels, and keeping the spawn button's picture up to date. The fixture wires the controller to
 * four layers and two menu buttons while everything is inactive, then wakes it. Its tests call the
 * controller or click its buttons directly and check the result without stepping time. The last
 * test uses no fixture and sets up its own game and mob catalogue, because it needs only the
 * picture and the defeat notice.
 */
#include "ui/MainUIController.h"
#include "board/MobPicture.h"
#include "board/MobsDatabase.h"
#include "core/RuntimeDB.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/templates/RoomCanvasTemplate.h"
#include "ui/CanvasController.h"
#include "ui/RoomCanvasController.h"
#include "ui/UiTestFixture.h"

namespace {
class MainUIControllerTest : public UiTest {
protected:
    MainUIControllerTest()
    {
        RuntimeDB::localUser = std::make_unique<User>();
        GameObject& rooms = GameObject::Create("RoomsCanvas");
        rooms.SetActive(false);
        rooms.AddComponent<RectTransform>().SetStretch();
        roomsCanvas = &rooms.AddComponent<Canvas>();
        // Layer() uses the enum value as an index, so the layers must be pushed in the order of
        // the enum. Only the mining room asks for a level, 3.
        for (RoomType room : {RoomType::Main, RoomType::Mining, RoomType::Dungeon, RoomType::Crafting})
            layers.push_back(&RoomCanvasTemplate::Build(rooms, room, room == RoomType::Mining ? 3 : 0));
        light = &GameObject::Create("CraftingLight");

        GameObject& object = GameObject::Create("MainUIController");
        // Inactive until its layers, light and buttons are attached, so that it finds them when it
        // wakes.
        object.SetActive(false);
        ui = &object.AddComponent<MainUIController>();
        ui->RoomsCanvas = roomsCanvas;
        ui->CraftingLight = light;
        for (auto* layer : layers) ui->roomCanvasControllers.emplace_back(layer);
        // Each menu button is paired with the panel it belongs to. The controller needs the pair
        // to know which panel to spare when that button is clicked.
        for (int i = 0; i < 2; ++i) {
            GameObject& button = GameObject::Create("MenuButton" + std::to_string(i));
            auto& panel = GameObject::Create("Panel" + std::to_string(i)).AddComponent<CanvasController>();
            ui->ButtonCanvasGroup.push_back({&button.AddComponent<Button>(), &panel});
        }
        rooms.SetActive(true);
        object.SetActive(true);
    }
    // The user record is static, so it is dropped here and not left for the next test.
    ~MainUIControllerTest() override { RuntimeDB::localUser.reset(); }

    RoomCanvasController& Layer(RoomType room) { return *layers[static_cast<size_t>(room)]; }

    Canvas* roomsCanvas = nullptr;
    std::vector<RoomCanvasController*> layers;
    GameObject* light = nullptr;
    MainUIController* ui = nullptr;
};

TEST_F(MainUIControllerTest, ARoomBelowThePlayersLevelOpensUnderItsOverlay)
{
    EXPECT_FALSE(roomsCanvas->enabled()) << "every layer is closed until the game manager is ready";
    EXPECT_EQ(Layer(RoomType::Mining).needLevelText->text, "You need level \n<size=180>3</size>\nto unlock this room");

    // A new user is below level 3, so the layer opens with its overlay on top. The shared canvas
    // must come on too, or the layer inside it would not be drawn.
    ui->EnableCanvas(RoomType::Mining);
    EXPECT_TRUE(roomsCanvas->enabled());
    EXPECT_TRUE(Layer(RoomType::Mining).canvas->enabled());
    EXPECT_TRUE(Layer(RoomType::Mining).isPopupGroupEnabled);
    EXPECT_TRUE(Layer(RoomType::Mining).popupCanvasGroup->blocksRaycasts);
    EXPECT_FALSE(light->activeSelf());

    RuntimeDB::localUser->userProgress.Level.userLevel = 3;
    EXPECT_TRUE(Layer(RoomType::Mining).isPopupGroupEnabled) << "tested only when the layer opens";
    // Closing and reopening is what makes the controller compare the level again; the new level 3
    // now meets the room's 3 and the overlay goes.
    ui->DisableCanvases();
    EXPECT_FALSE(Layer(RoomType::Mining).canvas->enabled());
    ui->EnableCanvas(RoomType::Mining);
    EXPECT_FALSE(Layer(RoomType::Mining).isPopupGroupEnabled);
    EXPECT_EQ(Layer(RoomType::Mining).popupCanvasGroup->alpha, 0);

    ui->EnableCanvas(RoomType::Crafting);
    EXPECT_TRUE(light->activeSelf());
    // Closes everything at once: the layers, the canvas around them and the crafting light, which
    // is on only while the crafting layer is open.
    ui->DisableCanvases();
    EXPECT_FALSE(light->activeSelf());
    EXPECT_FALSE(roomsCanvas->enabled());
}

TEST_F(MainUIControllerTest, AMenuButtonClosesTheOtherOpenPanels)
{
    auto& first = *ui->ButtonCanvasGroup[0].second;
    auto& second = *ui->ButtonCanvasGroup[1].second;
    first.Open();
    // Button 1 belongs to the second panel, so the first one, which is open, has to close.
    ui->ButtonCanvasGroup[1].first->Click();
    EXPECT_FALSE(first.isEnabled);
    second.Open();
    // The same button again, now with its own panel open: the controller must skip that one when
    // it closes the rest.
    ui->ButtonCanvasGroup[1].first->Click();
    EXPECT_TRUE(second.isEnabled) << "its own panel stays";
}
} // namespace

namespace {
// The spawn button follows the spawn kind when the dungeon reports a beaten boss.
TEST(MainUIControllerDefeat, TheDungeonsDefeatNoticeRefreshesTheSpawnButtonsPicture)
{
    // Without the fixture the test clears the statics itself, before and after, since it sets both
    // the user and the mob catalogue.
    ScopedStatics::ResetAll();
    TestGame g;
    RuntimeDB::localUser = std::make_unique<User>();
    auto catalogue = std::make_shared<MobsDatabase>();
    // Two tiers of the same mob with different sprites, so a picture that ignored the tier would
    // show up. References join type and tier, as in SlimeFirst.
    for (MobTier tier : {MobTier::First, MobTier::Second}) {
        MobSO kind;
        kind.MobType = MobType::Slime;
        kind.MobTier = tier;
        kind.MobSprite = tier == MobTier::First ? "mob/slime1" : "mob/slime2";
        catalogue->MobSO.push_back(kind);
    }
    MobsDatabase::SetInstance(catalogue);
    RuntimeDB::localUser->userProgress.CurrentMob = MobReference("SlimeFirst");

    Event<> defeated;
    GameObject& object = GameObject::Create("MainUIController");
    object.SetActive(false);
    auto& ui = object.AddComponent<MainUIController>();
    ui.MobImage = &GameObject::Create("MobImage").AddComponent<Image>();
    // Attached before the object wakes, so the controller can start listening at that point.
    ui.mobDefeatNotice = &defeated;
    object.SetActive(true);
    g.Step();
    const std::string first = ui.MobImage->sprite;
    EXPECT_EQ(first, MobPicture::SpriteId(catalogue->MobSO[0]));

    RuntimeDB::localUser->userProgress.CurrentMob = MobReference("SlimeSecond");
    // The picture is checked right after this without a step, so the refresh has to happen inside
    // the call. Changing the current mob alone is not what the test relies on; the notice triggers
    // it.
    defeated.Raise();
    EXPECT_EQ(ui.MobImage->sprite, MobPicture::SpriteId(catalogue->MobSO[1]));
    ScopedStatics::ResetAll();
}
} // namespace
