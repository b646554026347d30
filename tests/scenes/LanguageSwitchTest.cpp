#include "board/BoardFixture.h"
#include "platform/Application.h"
#include "platform/ui/Text.h"
#include "scenes/rooms/MainRoomBuilder.h"
#include "scenes/templates/LocalizationServiceTemplate.h"
#include "ui/GameSettings.h"
#include "ui/LocalizationHelper.h"
#include "ui/LocalizationTableReader.h"

#include <gtest/gtest.h>

#include <set>

namespace {
// The whole main scene as the game builds it, texts included, on an English device.
class LanguageSwitchTest : public BoardTest {
protected:
    LanguageSwitchTest()
    {
        Application::SetSystemLanguage("English");
        english = LocalizationTableReader::ReadFile(TestAssets() / "localization" / "en.json");
        russian = LocalizationTableReader::ReadFile(TestAssets() / "localization" / "ru.json");
        RuntimeDB::localUser = std::make_unique<User>(BoardPlayer({"SlimeFirst", "ZombieThird"}));
        RuntimeDB::savingAllowed = true;
        MobsDatabase::SetInstance(catalogue);
        g().LoadScene(1, [this] {
            LocalizationServiceTemplate::Build(nullptr, TestAssets());
            auto& camera = GameObject::Create("Main Camera");
            camera.transform.localPosition = {0, 0, -10};
            camera.AddComponent<Camera>();
            MakeAudio();
            MainSceneContext scene;
            scene.camera = &camera;
            scene.assets = TestAssets();
            MainScene::Compose(scene);
        });
        Ready();
    }
    ~LanguageSwitchTest() override { Application::SetSystemLanguage("English"); }

    // ASSERT_TRUE returns from the function it stands in, so a scene that never gets ready fails
    // the test but leaves the caller running.
    void Ready()
    {
        ASSERT_TRUE(g().StepUntil([] { return GameManager::Instance && GameManager::Instance->isInitialize; }, 10));
        g().Step();
    }
    // Every shown label whose text is an English text that reads otherwise in Russian.
    std::vector<std::string> EnglishOnScreen() const
    {
        // Texts that read the same in both tables are left out, as they would count as English
        // even after a correct switch. The comparison takes whole labels: one made of a translated
        // prefix and a number matches no entry.
        std::set<std::string> onlyEnglish;
        for (const auto& pair : english.dictionary) {
            const std::string* other = FindIn(russian, pair.key);
            if (!pair.value.empty() && other && *other != pair.value) onlyEnglish.insert(pair.value);
        }
        std::vector<std::string> found;
        for (Text* text : game->engine().FindObjectsOfType<Text>())
            if (onlyEnglish.count(text->text)) found.push_back(text->gameObject().name + ": " + text->text);
        return found;
    }
    static const std::string* FindIn(const LocalizationTableReader::Table& table, const std::string& key)
    {
        return table.Find(key);
    }

    LocalizationTableReader::Table english, russian;
};
} // namespace

// The switch rebuilds the scene in the chosen language: every label with a key shows its Russian text,
// no English text is left on screen, and the settings panel is open again over it.
TEST_F(LanguageSwitchTest, ChoosingRussianChangesEveryShownText)
{
    // Proves that the search finds English at all; otherwise the empty result after the switch
    // would mean nothing.
    ASSERT_FALSE(EnglishOnScreen().empty()) << "the scene starts in English";
    g().Click(MainRoomBuilder::kSettingsButtonName);
    g().StepSeconds(0.5);
    g().Click("languageButton:Toggle"); // the device's -> English: the same texts
    // The rebuild replaces the objects of the old scene, so the test waits here before it looks
    // anything up again.
    Ready();
    EXPECT_EQ(RuntimeDB::localUser->Settings.language, "English");
    g().StepSeconds(0.5);
    g().Click("languageButton:Toggle"); // -> Russian
    Ready();
    g().StepSeconds(0.5);

    EXPECT_EQ(RuntimeDB::localUser->Settings.language, "Russian");
    EXPECT_NE(Stored().find(R"("language":"Russian")"), std::string::npos);
    GameSettings* panel = game->engine().FindObjectOfType<GameSettings>(true);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isEnabled) << "the panel opens again over the rebuilt scene";
    const std::vector<std::string> left = EnglishOnScreen();
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(left.empty()) << left.front();
    int labels = 0;
    for (LocalizationHelper* helper : game->engine().FindObjectsOfType<LocalizationHelper>(true)) {
        const std::string* text = FindIn(russian, helper->key);
        ASSERT_NE(text, nullptr) << helper->key;
        // An entry with an empty translation is expected to show its key instead of a blank label.
        EXPECT_EQ(helper->GetComponent<Text>()->text, text->empty() ? helper->key : *text) << helper->key;
        ++labels;
    }
    EXPECT_GT(labels, 20);
}

// An import rebuilds the scene; the panel, open again over it, still says what happened.
TEST_F(LanguageSwitchTest, TheRebuiltSceneStillSaysTheImportWentIn)
{
    GameSettings::reopenOnStart = true;
    GameSettings::noticeOnStart = "settings_import_done";
    game->engine().scenes().LoadScene(1);
    g().Step(2); // the old scene goes first
    Ready();
    g().StepSeconds(0.5);
    GameSettings* panel = game->engine().FindObjectOfType<GameSettings>(true);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isEnabled);
    EXPECT_EQ(panel->transferText->text, *FindIn(english, "settings_import_done"));
    EXPECT_TRUE(GameSettings::noticeOnStart.empty()) << "said once";
}
