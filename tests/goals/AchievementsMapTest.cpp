/*
 * Drives the achievements map inside a running test game: the nodes, the description panel with
 * its plain and advert claims, the badge, and the events that unlock achievements. Begin has to
 * run first in each test, because it starts the game from a record with chosen achievements and
 * sets the map and description that the helpers use. The tests then press controls by name, call
 * handlers directly or raise the game's static events, and look at the panel, the gems and the
 * live progress. Where saving matters they read the stored text back.
 */
#include "goals/AchievementDescription.h"
#include "goals/AchievementMapElement.h"
#include "goals/AchievementMapPlaceholder.h"
#include "goals/AchievementsController.h"
#include "goals/AchievementsListener.h"
#include "goals/GoalsFixture.h"
#include "goals/NewCellPopup.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rooms/crafting/RecipeDatabase.h"
#include "rooms/dungeon/DungeonRoomController.h"
#include "rooms/mining/ResourceButton.h"
#include "scenes/rooms/MainRoomBuilder.h"
#include "scenes/templates/AchievementsPanelTemplate.h"
#include "scenes/templates/PanelTemplate.h"

#include <functional>

namespace {
// Indexes of the catalogue in data/ (saved in records: they never move).
constexpr int kStart = 0;
// The same number names a node on the map and the _id of its achievement in the record.
constexpr int kSlimeFirst = 3;
constexpr int kSlimeSecond = 4;
constexpr int kZombieChapter = 9;
constexpr int kZombieSecond = 11;
constexpr int kSpiderChapter = 23;
constexpr int kCoal = 67;
constexpr int kEarningSpeed = 74;
constexpr int kMiningDouble = 77;
constexpr int kMiningSpeed = 78;

class AchievementsMapTest : public GoalsTest {
protected:
    // By default the record holds just the start achievement, its reward not yet claimed. An
    // ASSERT in here leaves only Begin, so callers wrap the call in ASSERT_NO_FATAL_FAILURE;
    // without that a test would go on with a null map.
    void Begin(std::vector<Achievement> held = {{0, false}})
    {
        User player = BoardPlayer({"", ""});
        player.userProgress.Achievements.unlockedAchievements = std::move(held);
        ASSERT_NO_FATAL_FAILURE(Start(std::move(player)));
        map = Component<AchievementsController>(AchievementsPanelTemplate::kName);
        ASSERT_TRUE(map);
        description = map->_AchievementDescription.get();
    }
    // The index must belong to a node on the map, since the component found is dereferenced at
    // once.
    AchievementMapPlaceholder& Node(int index)
    {
        return *Component<AchievementMapPlaceholder>(AchievementsPanelTemplate::NodeName(index));
    }
    // Button and padlock have to agree: a node that can be pressed but still shows its padlock
    // counts as not openable.
    bool Openable(int index)
    {
        AchievementMapPlaceholder& node = Node(index);
        return node.Button->interactable && !node.lockImage->gameObject().activeSelf();
    }
    bool RewardShown() const { return description->_rewardContainer->activeSelf(); }
    // Presses the map's button only while the map is closed, so a test can call this several times
    // in a row. The 30 steps run before the node is pressed in either case.
    void OpenNode(int index)
    {
        if (!map->isEnabled) g().Click(MainRoomBuilder::kAchievementsButtonName);
        g().Step(30);
        g().Click(AchievementsPanelTemplate::NodeName(index));
    }
    bool Badge() { return g().Find("AchievementsBadge")->activeSelf(); }
    // Counts the live record; tests of saving read Stored() instead.
    int Held() const { return static_cast<int>(progress().Achievements.unlockedAchievements.size()); }

    // Both are null until Begin has run. The fixture only borrows them from the game and does not
    // own them.
    AchievementsController* map = nullptr;
    AchievementDescription* description = nullptr;
};

// Every node shows its own picture; a locked one greyed, with a small padlock in its corner.
TEST_F(AchievementsMapTest, LockedNodesShowTheirPictureGreyedUnderASmallPadlock)
{
    ASSERT_NO_FATAL_FAILURE(Begin());
    // The start is held and the other two are not, so both picture colours are covered.
    for (int index : {kStart, 1, kSlimeFirst}) {
        AchievementMapPlaceholder& node = Node(index);
        const Image& picture = *node.AchievementMapElement->achievementImage;
        EXPECT_FALSE(picture.sprite.empty()) << index;
        EXPECT_EQ(picture.color, Openable(index) ? Color::White() : AchievementMapPlaceholder::kLockedPicture) << index;
        const Rect lock = node.lockImage->GetComponent<RectTransform>()->ScreenRect();
        const Rect whole = node.GetComponent<RectTransform>()->ScreenRect();
        EXPECT_LT(lock.w, whole.w / 2) << "the padlock leaves the picture in sight";
    }
}

// A second node pressed while a description is open shows its own text and claims in the same place.
TEST_F(AchievementsMapTest, ASecondNodeReplacesTheOpenDescription)
{
    ASSERT_NO_FATAL_FAILURE(Begin());
    OpenNode(kStart);
    ASSERT_TRUE(description->isEnabled);
    ASSERT_TRUE(RewardShown());
    // A copy, since Open puts the new text into the same panel.
    const std::string first = description->description->text;
    description->Open(Node(1).AchievementMapElement->AchievementElement); // as a press on the next node does
    EXPECT_TRUE(description->isEnabled);
    EXPECT_NE(description->description->text, first);
    EXPECT_EQ(description->description->text, Node(1).AchievementMapElement->AchievementElement.ShownDescription());
    EXPECT_FALSE(RewardShown()) << "a node not held offers nothing";
}

TEST_F(AchievementsMapTest, ANewRecordHoldsTheStartNodeWithItsRewardWaitingAndTheBadgeShowing)
{
    ASSERT_NO_FATAL_FAILURE(Begin());
    EXPECT_TRUE(Openable(kStart));
    EXPECT_FALSE(Openable(1));
    EXPECT_FALSE(Openable(kSlimeFirst));
    EXPECT_TRUE(Badge());

    OpenNode(kStart);
    EXPECT_TRUE(description->isEnabled);
    EXPECT_TRUE(RewardShown());
    EXPECT_TRUE(description->_getRewardX3Button->gameObject().activeSelf()) << "the advert claim is offered";
    const double gems = Gems();
    g().Click("_getRewardButton");
    EXPECT_EQ(Gems(), gems + 1);
    EXPECT_TRUE(Rewarded(kStart));
    EXPECT_FALSE(RewardShown());
    // Read from the stored text and not from the live record: the claim itself has to save,
    // without the test asking for it.
    EXPECT_TRUE(UserJson::Read(Stored()).userProgress.Achievements.unlockedAchievements[0]._isRewarded);
    // The badge is looked at after one more step, so it need not change within the click itself.
    g().Step();
    EXPECT_FALSE(Badge()) << "nothing waits any more";

    // Claimed once: a second claim, the node reopened or the handler run again, pays nothing.
    description->GetReward(kStart);
    g().Click(PanelTemplate::ControlName("closeButton", "AchivementDescription"));
    OpenNode(kStart);
    EXPECT_FALSE(RewardShown());
    EXPECT_EQ(Gems(), gems + 1);
}

TEST_F(AchievementsMapTest, TheDungeonsBossAndChapterEventsUnlockOnceAndRefreshTheMap)
{
    ASSERT_NO_FATAL_FAILURE(Begin());
    // The event is raised directly, so no fight is needed. It adds one achievement to the start,
    // which makes 2.
    DungeonRoomController::onMobTypeDefeat.Raise(MobType::Zombie, MobTier::Second);
    EXPECT_EQ(Held(), 2);
    EXPECT_TRUE(Openable(kZombieSecond)) << "the open map follows the unlock";
    EXPECT_TRUE(NewCellPopup::Instance->isEnabled);
    // Gives the first pop-up time to close; otherwise the check below could not tell it from a new
    // one.
    g().StepSeconds(2.5);
    DungeonRoomController::onMobTypeDefeat.Raise(MobType::Zombie, MobTier::Second);
    EXPECT_EQ(Held(), 2);
    EXPECT_FALSE(NewCellPopup::Instance->isEnabled) << "nothing new, no pop-up";

    DungeonRoomController::onChapterOpened.Raise(MobType::Spider);
    EXPECT_TRUE(Openable(kSpiderChapter));
    EXPECT_EQ(NewCellPopup::Instance->description->text, "achievement_chapter_unlocked Spiders!");

    // A listener that is switched off hears nothing.
    g().Find("AchivementsListener")->SetActive(false);
    // The event is static and knows nothing of the switched-off object, so the listener itself
    // must stop reacting while inactive.
    DungeonRoomController::onMobTypeDefeat.Raise(MobType::Slime, MobTier::First);
    EXPECT_FALSE(Openable(kSlimeFirst));
}

TEST_F(AchievementsMapTest, AResourceUnlocksItsPotionsAndTheirAchievementsThenSavesOnce)
{
    // Installed before the game starts, because the recipes decide which potions a resource makes
    // craftable.
    RecipeDatabase::SetInstance(RecipeDatabase::LoadFromFile((TestAssets() / "recipes.json").string()));
    ASSERT_NO_FATAL_FAILURE(Begin());
    // The flags are set directly and raise no event, so the one Coal event below has to find all
    // three potions on its own.
    for (ResourceType kind : {ResourceType::Bonemeal, ResourceType::DrySlime, ResourceType::Coal})
        progress().MiningInfo.GetResource(kind)->isUnlocked = true;
    // The mining room's unlock: Coal, with Bonemeal and Dry slime, makes three potions craftable.
    ResourceButton::OnResourceUnlocked.Raise(ResourceType::Coal);
    std::vector<int> ids;
    for (const Achievement& held : progress().Achievements.unlockedAchievements) ids.push_back(held._id);
    // The order counts too: the start, then the resource's own achievement, then one for each
    // potion in the order in which the potions were unlocked.
    EXPECT_EQ(ids, (std::vector<int>{kStart, kCoal, kEarningSpeed, kMiningDouble, kMiningSpeed}));
    EXPECT_EQ(progress().PotionsInfo.unlockedPotions,
              (std::vector<PotionType>{PotionType::EarningSpeed, PotionType::MiningDouble, PotionType::MiningSpeed}));
    EXPECT_TRUE(SavedNow(Stored()));

    // Again: nothing is new, and no potion is unlocked twice.
    AchievementsListener::TriggerNewResourceAchievement(ResourceType::Coal);
    // Still the start, Coal and three potions: a repeated resource adds nothing.
    EXPECT_EQ(Held(), 5);
    EXPECT_EQ(progress().PotionsInfo.unlockedPotions.size(), 3u);
    AchievementsListener::TriggerNewResourceAchievement(ResourceType::None);
    EXPECT_EQ(Held(), 5) << "no element for it";
}

TEST_F(AchievementsMapTest, ANodesStateDependsOnlyOnWhetherItIsHeld)
{
    // Held: the start and SlimeSecond; not held: SlimeFirst, which leads to SlimeSecond.
    ASSERT_NO_FATAL_FAILURE(Begin({{0, false}, {kSlimeSecond, false}}));
    EXPECT_TRUE(Openable(kSlimeSecond)) << "its own next node is not held";
    EXPECT_FALSE(Openable(kSlimeFirst)) << "it leads to a held node but is not held";

    // An unlock without a node of its own refreshes the map: nothing changes.
    progress().Achievements.TryUnlockAchievement(999);
    EXPECT_TRUE(Openable(kSlimeSecond));
    EXPECT_FALSE(Openable(kSlimeFirst));
    EXPECT_TRUE(Openable(kStart));

    // The line into a held node whose prerequisites are held is green; the line into SlimeSecond is not,
    // since SlimeFirst, its prerequisite, is not held.
    EXPECT_EQ(Node(kSlimeFirst).Connections.at(0).ConnectionImage->color, AchievementMapPlaceholder::kOpenLine);
    // Both ends are held after this. The line is kept by the node it starts from, so the same
    // connection of SlimeFirst changes colour, and it does so with the unlock, without a step in
    // between.
    progress().Achievements.TryUnlockAchievement(kSlimeFirst);
    EXPECT_EQ(Node(kSlimeFirst).Connections.at(0).ConnectionImage->color, AchievementMapPlaceholder::kHeldLine);
}

TEST_F(AchievementsMapTest, ANodeNotHeldShowsNoClaimOfTheNodeShownBefore)
{
    ASSERT_NO_FATAL_FAILURE(Begin());
    OpenNode(kStart);
    ASSERT_TRUE(RewardShown());
    OpenNode(kSlimeFirst);
    EXPECT_TRUE(description->isEnabled) << "still the first node's panel";
    description->Close();
    // Brings about the one state in which a claim left over from kStart could show: an open
    // description for an achievement that is not held.
    Node(kSlimeFirst).ForceConnect(); // openable without being held
    g().Click(AchievementsPanelTemplate::NodeName(kSlimeFirst));
    EXPECT_TRUE(description->isEnabled);
    EXPECT_FALSE(RewardShown());
    const double gems = Gems();
    // Clicked directly although its container is hidden. The handler has to refuse as well,
    // neither paying nor marking the start's reward as claimed.
    description->_getRewardButton->Click();
    EXPECT_EQ(Gems(), gems);
    EXPECT_FALSE(Rewarded(kStart));
}

TEST_F(AchievementsMapTest, TheAdvertClaimPaysFourOnceAndNeverAfterThePlainClaim)
{
    // Two unclaimed rewards: the start's goes to the advert claim, SlimeFirst's to the plain one.
    ASSERT_NO_FATAL_FAILURE(Begin({{0, false}, {kSlimeFirst, false}}));
    std::vector<std::function<void()>> adverts;
    // Stands in for the advert: it keeps the reward callback instead of running it, so the test
    // decides when and how often an advert pays.
    description->showRewardedAd.Set([&](std::function<void()> reward) { adverts.push_back(std::move(reward)); });
    const double gems = Gems();

    OpenNode(kStart);
    ASSERT_TRUE(description->_getRewardX3Button->gameObject().activeSelf());
    g().Click("_getRewardX3Button");
    ASSERT_EQ(adverts.size(), 1u);
    EXPECT_FALSE(description->_getRewardButton->interactable) << "both wait for the advert";
    EXPECT_FALSE(description->_getRewardX3Button->interactable);
    // Called directly because the button is disabled by now; the handler must also refuse a second
    // advert while one is pending.
    description->GetRewardX3(kStart);
    EXPECT_EQ(adverts.size(), 1u) << "one advert at a time";
    adverts[0]();
    // The advert claim pays 4 gems where the plain claim of the same node pays 1.
    EXPECT_EQ(Gems(), gems + 4);
    EXPECT_TRUE(Rewarded(kStart));
    EXPECT_FALSE(RewardShown());
    adverts[0]();
    EXPECT_EQ(Gems(), gems + 4) << "the same reward twice pays once";

    // An advert whose reward arrives after the plain claim pays nothing more.
    g().Click(PanelTemplate::ControlName("closeButton", "AchivementDescription"));
    OpenNode(kSlimeFirst);
    g().Click("_getRewardX3Button");
    ASSERT_EQ(adverts.size(), 2u);
    description->Close(); // the advert never paid; closing gives the claims back
    OpenNode(kSlimeFirst);
    EXPECT_TRUE(description->_getRewardButton->interactable);
    g().Click("_getRewardButton");
    // 4 gems from the start's advert claim and 1 from the plain claim of SlimeFirst.
    EXPECT_EQ(Gems(), gems + 5);
    // The late reward belongs to an achievement already claimed, so the sum stays at 5.
    adverts[1]();
    EXPECT_EQ(Gems(), gems + 5);
}

TEST_F(AchievementsMapTest, TheEndOfTheTutorialSavesItsAchievement)
{
    ASSERT_NO_FATAL_FAILURE(Begin());
    AchievementsListener::UnlockTutorialPassed();
    // Read back from the store, so the unlock has to save by itself.
    const auto saved = UserJson::Read(Stored()).userProgress.Achievements.unlockedAchievements;
    // Stops the test before saved[1] is read from a list that is too short. The start comes first
    // and the new achievement is appended after it.
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[1]._id, AchievementsConsts::TUTORIAL_PASSED);
}
} // namespace
