/*
 * Checks that the settings panel, the user record and the saved text stay in step. The panel reads
 * the static RuntimeDB::localUser when it starts and applies the switches to the audio controller
 * and the haptics; a press changes the record, saves it to the preferences and applies the change.
 * A test therefore edits the record first, calls Panel() next, and opens the panel before clicking
 * its switches. The transfer tests send the same record through an export file and back.
 */
#include "ui/GameSettings.h"
#include "core/LateGameUser.h"
#include "core/RuntimeDB.h"
#include "core/SaveTransfer.h"
#include "core/UserJson.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "scenes/templates/GameSettingsPanelTemplate.h"
#include "support/TempFolder.h"
#include "ui/GameSettingsButton.h"
#include "ui/UiTestFixture.h"

#include <fstream>

class GameSettingsTest : public UiTest {
protected:
    GameSettingsTest()
    {
        // Just two keys are translated; texts asked for under other keys read as the key itself,
        // which the test of a bad import file looks for.
        MakeLocalization("English", {{"button_state_on", "ON"}, {"button_state_off", "OFF"}}, {});
        RuntimeDB::localUser = std::make_unique<User>();
        RuntimeDB::savingAllowed = true;
    }
    ~GameSettingsTest() override
    {
        // The record and the flag are static and outlive the fixture, so they are put back for the
        // next test.
        RuntimeDB::localUser.reset();
        RuntimeDB::savingAllowed = false;
    }

    // Call it after the record is prepared: the step inside runs the panel's start, which reads
    // the switches. It also sets audio, which is null until then.
    GameSettings& Panel()
    {
        audio = &MakeAudio();
        audio->musicVolumeRaisingSpeed = 0; // settle in one frame
        audio->soundsVolumeRaisingSpeed = 0;
        GameSettings& panel = GameSettingsPanelTemplate::Build(nullptr, audio);
        g.Step(); // the panel starts
        return panel;
    }
    // Walks from the row to its toggle to the label, so "soundsButton" leads to
    // "soundsButton:Toggle" and its StatusText. The finds are not checked, so the row must belong
    // to a built panel.
    std::string Status(const char* row) const
    {
        return g.Find(row)->Find(std::string(row) + ":Toggle")->Find("StatusText")->GetComponent<Text>()->text;
    }
    std::string Saved() const { return g.prefs().GetString(RuntimeDB::kUserKey).value_or(""); }

    AudioController* audio = nullptr;
};

TEST_F(GameSettingsTest, StartAppliesTheStoredSwitches)
{
    Settings& stored = RuntimeDB::localUser->Settings;
    stored.sounds = false;
    stored.music = true;
    stored.vibration = false;
    Panel();
    // The panel applies the switches in the frame inside Panel(); one more gives the controller
    // time to move both channels to their targets.
    g.Step();
    EXPECT_EQ(g.audio().soundsVolume, 0.0f);
    EXPECT_EQ(g.audio().music, AudioController::kMusicClip);
    EXPECT_EQ(g.audio().musicVolume, audio->musicMaxVolume);
    EXPECT_FALSE(g.haptics().Enabled());
    EXPECT_EQ(Status("soundsButton"), "OFF");
    EXPECT_EQ(Status("musicButton"), "ON");
    EXPECT_EQ(Status("vibrationButton"), "OFF");
    EXPECT_TRUE(g.Find("appReviewButton")->GetComponent<Button>()->interactable);
}

TEST_F(GameSettingsTest, APressFlipsTheSwitchSavesItAndAppliesIt)
{
    Panel().Open();
    g.StepSeconds(0.5);
    g.Click("vibrationButton:Toggle");
    EXPECT_FALSE(RuntimeDB::localUser->Settings.vibration);
    EXPECT_NE(Saved().find(R"("vibration":false)"), std::string::npos) << Saved();
    EXPECT_FALSE(g.haptics().Enabled());
    EXPECT_EQ(Status("vibrationButton"), "OFF");

    g.Click("musicButton:Toggle");
    g.Step();
    EXPECT_FALSE(RuntimeDB::localUser->Settings.music);
    EXPECT_EQ(g.audio().musicVolume, 0.0f);
    EXPECT_EQ(g.audio().music, AudioController::kMusicClip); // keeps running silently

    g.Click("soundsButton:Toggle");
    g.Click("soundsButton:Toggle");
    EXPECT_TRUE(RuntimeDB::localUser->Settings.sounds);
    EXPECT_EQ(Status("soundsButton"), "ON");
    EXPECT_NE(Saved().find(R"("sounds":true)"), std::string::npos);
}

TEST_F(GameSettingsTest, AReviewedPlayerFindsTheReviewButtonDisabled)
{
    RuntimeDB::localUser->Settings.haveReviewedApp = true;
    GameSettings& panel = Panel();
    int reviews = 0;
    panel.openAppReview.Set([&] { ++reviews; });
    EXPECT_FALSE(g.Find("appReviewButton")->GetComponent<Button>()->interactable);
    EXPECT_FALSE(g.Find("appReviewButton")->GetComponent<Button>()->Click());
    EXPECT_EQ(reviews, 0);

    RuntimeDB::localUser->Settings.haveReviewedApp = false;
    // The new engine has none of the old one's objects, but the static record carries over, as it
    // would across a restart. The panel is built here with no audio controller and must still
    // start.
    TestGame fresh; // the next start
    GameSettings& again = GameSettingsPanelTemplate::Build(nullptr, nullptr);
    again.openAppReview.Set([&] { ++reviews; });
    fresh.Step();
    EXPECT_TRUE(fresh.Find("appReviewButton")->GetComponent<Button>()->Click());
    EXPECT_EQ(reviews, 1);
}

// Channels that are off at start are silent from the first frame; a channel that is on fades in.
TEST_F(GameSettingsTest, AChannelOffAtStartIsSilentAtOnce)
{
    struct Case {
        bool sounds, music;
    };
    for (const Case c : {Case{false, false}, Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(testing::Message() << "sounds " << c.sounds << ", music " << c.music);
        TestGame game;
        RuntimeDB::localUser->Settings.sounds = c.sounds;
        RuntimeDB::localUser->Settings.music = c.music;
        // Keeps the controller's own fade speeds, unlike Panel(), so the first frame can tell a
        // fade from a jump. Sounds that are on are already at their maximum after it; the music is
        // the channel seen climbing.
        AudioController& controller = MakeAudio();
        GameSettingsPanelTemplate::Build(nullptr, &controller);
        game.Step(); // the panel starts and applies the record
        EXPECT_EQ(game.audio().soundsVolume, c.sounds ? controller.soundsMaxVolume : 0.0f);
        if (c.music) {
            EXPECT_LT(game.audio().musicVolume, controller.musicMaxVolume) << "music fades in";
        } else {
            EXPECT_EQ(game.audio().musicVolume, 0.0f);
        }
        // A controller that finds another in Instance removes itself, so the static reference is
        // cleared for the next pass.
        AudioController::Instance = nullptr;
    }
}

// While the panel fades out its switches are still drawn, but they no longer take presses.
TEST_F(GameSettingsTest, AHidingPanelTakesNoPress)
{
    GameSettings& panel = Panel();
    panel.Open();
    g.StepSeconds(0.5);
    g.Click("closeButton:GameSettings");
    EXPECT_FALSE(panel.isEnabled);
    EXPECT_TRUE(panel.canvas->enabled()) << "still fading out";
    g.Click("soundsButton:Toggle");
    EXPECT_TRUE(RuntimeDB::localUser->Settings.sounds);

    panel.Open();
    g.StepSeconds(0.5);
    g.Click("soundsButton:Toggle");
    EXPECT_FALSE(RuntimeDB::localUser->Settings.sounds) << "an open panel takes presses again";
}

namespace {
class SettingsTransferTest : public GameSettingsTest {
protected:
    SettingsTransferTest()
    {
        // Nothing in this constructor creates the folder, so an import tried before any export
        // also covers the case of a folder that is not there.
        SaveTransfer::exportFolder = exports.Path() / "exports";
        User user = LateGameUser();
        user.userProgress.UserBuffs = UserBuffs{}; // an import puts boosts to rest
        *RuntimeDB::localUser = user;
        Panel().Open();
        g.StepSeconds(0.5);
    }
    std::string Shown() const { return g.Find("transferText")->GetComponent<Text>()->text; }
    bool Asking() const { return g.Find("importConfirm")->activeInHierarchy(); }

    TempFolder exports;
};
} // namespace

TEST_F(SettingsTransferTest, AnExportImportedFromThePanelGivesBackTheSameRecord)
{
    const User before = *RuntimeDB::localUser;
    g.Click("exportButton");
    const auto exported = SaveTransfer::NewestExport(SaveTransfer::exportFolder);
    ASSERT_TRUE(exported);
    EXPECT_NE(Shown().find(exported->string()), std::string::npos) << "the panel shows where: " << Shown();

    // The record is changed and saved so that the import has something to replace; the stored text
    // taken here must turn up unaltered under kReplacedKey.
    RuntimeDB::localUser->currency.Coins.SetValue(5);
    RuntimeDB::localUser->userProgress.Level.userLevel = 2;
    RuntimeDB::SaveUser();
    const std::string replaced = Saved();
    g.Click("importButton");
    ASSERT_TRUE(Asking());
    EXPECT_NE(Shown().find("57"), std::string::npos) << Shown();
    EXPECT_NE(Shown().find("2024-03-08 23:59:59"), std::string::npos) << Shown();
    EXPECT_EQ(RuntimeDB::localUser->userProgress.Level.userLevel, 2) << "nothing replaced before the answer";

    g.Click("importConfirmButton");
    EXPECT_FALSE(Asking());
    EXPECT_EQ(*RuntimeDB::localUser, before);
    EXPECT_EQ(Saved(), UserJson::Write(before));
    EXPECT_EQ(g.prefs().GetString(SaveTransfer::kReplacedKey), replaced);
}

TEST_F(SettingsTransferTest, ABadFileOrACancelChangesNothing)
{
    RuntimeDB::SaveUser();
    const User before = *RuntimeDB::localUser;
    const std::string stored = Saved();
    g.Click("importButton");
    EXPECT_FALSE(Asking()) << "no export yet";

    std::filesystem::create_directories(SaveTransfer::exportFolder);
    std::ofstream(SaveTransfer::exportFolder / "blockmerge-save-20990101-000000.json") << "{\"not\":\"a save\"}";
    g.Click("importButton");
    EXPECT_FALSE(Asking());
    EXPECT_NE(Shown().find("settings_import_not_a_save"), std::string::npos) << "the reason, translated: " << Shown();

    // This name sorts after the bad one, and it is the file offered. The temporary stream closes
    // at the end of the statement, so the text is written out before the click.
    std::ofstream(SaveTransfer::exportFolder / "blockmerge-save-20990101-000001.json")
        << UserJson::Write(LateGameUser());
    // The 7 is not saved: had the cancel reloaded the record it would be gone, and had it saved,
    // the stored text would carry it. The old amount is put back afterwards so that the whole
    // record can be compared.
    RuntimeDB::localUser->currency.Coins.SetValue(7);
    g.Click("importButton");
    ASSERT_TRUE(Asking());
    g.Click("importCancelButton");
    EXPECT_FALSE(Asking());
    EXPECT_EQ(RuntimeDB::localUser->currency.Coins.Value(), 7);
    RuntimeDB::localUser->currency.Coins.SetValue(before.currency.Coins.Value());
    EXPECT_EQ(*RuntimeDB::localUser, before);
    EXPECT_EQ(Saved(), stored);
    EXPECT_FALSE(g.prefs().HasKey(SaveTransfer::kReplacedKey));
}

// The new switches are kept in the record like the old ones; the language steps through its choices.
TEST_F(GameSettingsTest, TheNewSettingsAreSavedInTheRecord)
{
    Panel().Open();
    g.StepSeconds(0.5);
    EXPECT_EQ(Status("tierMarksButton"), "ON");
    EXPECT_EQ(Status("reducedMotionButton"), "OFF");
    g.Click("tierMarksButton:Toggle");
    g.Click("reducedMotionButton:Toggle");
    EXPECT_FALSE(RuntimeDB::localUser->Settings.tierMarks);
    EXPECT_TRUE(RuntimeDB::localUser->Settings.reducedMotion);
    EXPECT_NE(Saved().find(R"("tierMarks":false,"reducedMotion":true)"), std::string::npos) << Saved();

    // Three presses step through English, Russian and the empty choice, which is saved as an empty
    // string rather than left out.
    for (const char* next : {"English", "Russian", ""}) {
        g.Click("languageButton:Toggle");
        EXPECT_EQ(RuntimeDB::localUser->Settings.language, next);
        EXPECT_NE(Saved().find(std::string(R"("language":")") + next + "\""), std::string::npos) << Saved();
    }
}
