#include "ui/NewPopupCanvas.h"

#include "board/MobsDatabase.h"
#include "core/RuntimeDB.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "scenes/GameSceneSettings.h"
#include "tutorial/TutorialManager.h"
#include "ui/UiTestFixture.h"

namespace {
class NewPopupCanvasTest : public UiTest {
protected:
    NewPopupCanvasTest()
    {
        RuntimeDB::localUser = std::make_unique<User>();
        RuntimeDB::localUser->userProgress.CurrentMob = MobReference("ZombieThird");
        MobsDatabase::SetInstance(
            MobsDatabase::LoadFromFile((GameSceneSettings::DefaultCatalogueFolder() / "mobs.json").string()));
        MakeAudio();
        auto& object = GameObject::Create("NewPopupCanvas");
        object.SetActive(false);
        popup = &object.AddComponent<NewPopupCanvas>();
        popup->okButton = &GameObject::Create("okButton", &object).AddComponent<Button>();
        popup->image = &GameObject::Create("image", &object).AddComponent<Image>();
        popup->description = &GameObject::Create("description", &object).AddComponent<Text>();
        object.SetActive(true);
        g.Step();
    }
    ~NewPopupCanvasTest() override
    {
        TutorialManager::ClearSlots();
        MobsDatabase::SetInstance(nullptr);
        RuntimeDB::localUser.reset();
    }
    static double Gems() { return RuntimeDB::localUser->currency.Gems.Value(); }
    static const MobSO& Kind(const char* id) { return *MobsDatabase::Instance()->GetMobByID(id); }

    NewPopupCanvas* popup = nullptr;
};

TEST_F(NewPopupCanvasTest, ShowsTheSpawnKindAndTheFamilyOfTheNewKind)
{
    popup->InitializeNewPopup(Kind("ZombieThird"));
    EXPECT_TRUE(popup->isEnabled);
    EXPECT_EQ(popup->image->sprite, "mob/ZombieThird");
    EXPECT_EQ(popup->description->text, "ZOMBIE");
}

TEST_F(NewPopupCanvasTest, OkPaysOneGemForEachPopupAndClosesIt)
{
    const double before = Gems();
    popup->InitializeNewPopup(Kind("ZombieThird"));
    popup->okButton->Click();
    popup->okButton->Click();
    EXPECT_FALSE(popup->isEnabled);
    EXPECT_EQ(Gems(), before + 1);

    popup->InitializeNewPopup(Kind("ZombieFourth"));
    popup->okButton->Click();
    EXPECT_EQ(Gems(), before + 2);
}

TEST_F(NewPopupCanvasTest, WhileATutorialIsLiveOkSkipsItsFirstAndLastStepsOnce)
{
    GameObject::Create("TutorialManager").AddComponent<TutorialManager>();
    int first = 0, last = 0;
    TutorialManager::OnSkipFirstStep.AddListener([&] { ++first; });
    TutorialManager::OnSkipLastStep.AddListener([&] { ++last; });
    popup->InitializeNewPopup(Kind("SlimeFirst"));
    popup->okButton->Click();
    popup->InitializeNewPopup(Kind("SlimeSecond"));
    popup->okButton->Click();
    EXPECT_EQ(first, 2);
    EXPECT_EQ(last, 2);
}
} // namespace
