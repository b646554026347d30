#include "ui/NewPopupCanvas.h"

#include "board/MobsDatabase.h"
#include "core/RuntimeDB.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "scenes/templates/NewPopupTemplate.h"
#include "support/TestAssets.h"
#include "tutorial/TutorialManager.h"
#include "ui/UiTestFixture.h"

namespace {
class NewPopupCanvasTest : public UiTest {
protected:
    NewPopupCanvasTest()
    {
        RuntimeDB::localUser = std::make_unique<User>();
        RuntimeDB::localUser->userProgress.CurrentMob = MobReference("ZombieThird");
        MobsDatabase::SetInstance(MobsDatabase::LoadFromFile((TestAssets() / "mobs.json").string()));
        MakeAudio();
        popup = &NewPopupTemplate::Build(nullptr);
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
    EXPECT_EQ(popup->okButton->gameObject().name, "okButton:NewPopupCanvas");
    EXPECT_EQ(popup->image->sprite, "mob/ZombieThird");
    EXPECT_EQ(popup->description->text, "ZOMBIE");
}

TEST_F(NewPopupCanvasTest, OkPaysOneGemForEachPopupAndClosesIt)
{
    const double before = Gems();
    popup->InitializeNewPopup(Kind("ZombieThird"));
    g.Click(popup->okButton->gameObject());
    g.Click(popup->okButton->gameObject());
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
