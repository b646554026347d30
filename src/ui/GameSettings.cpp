/*
 * Keeps the player's settings in the player record, applies them to sound, haptics and the scene,
 * and exports or imports the saved game. Changes that alter what is already drawn go through
 * RebuildScene, which reloads the main scene and leaves reopenOnStart and noticeOnStart for the
 * next Start to act on. An import takes two steps: ImportFile checks a file and parks it in
 * pendingImport_, then ConfirmImport installs it or CancelImport drops it.
 */
#include "ui/GameSettings.h"

#include "core/EnumExtensions.h"
#include "core/GameLogger.h"
#include "core/RuntimeDB.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "ui/AudioController.h"
#include "ui/GameSettingsButton.h"
#include "ui/LocalizationService.h"

#include "core/LargeNumber.h"
#include "core/UserJson.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/ui/Text.h"
#include "services/CloudSaveManager.h"

namespace {
constexpr int kMainSceneIndex = 1;

// The pointer reaches into the player record itself, so a write through it changes the record.
// Callers fetch it anew each time instead of keeping it, as the record can be replaced, and must
// handle null when there is no player.
Settings* RecordSettings()
{
    if (!RuntimeDB::localUser) {
        GameLogger::LogWarning("Settings: no player record to keep them in");
        return nullptr;
    }
    return &RuntimeDB::localUser->Settings;
}

// The summary names the chapter by its family ("Slime"), which the player reads in their language.
std::string ChapterName(const std::string& family)
{
    const auto type = EnumExtensions::Parse<MobType>(family);
    // A family name that does not parse is shown as it is stored.
    return type ? LocalizationService::FamilyName(*type) : family;
}
} // namespace

void GameSettings::Start()
{
    // Vertical sync belongs to the window backend; the frame rate is what the game asks for.
    Application::targetFrameRate = targetFrameRate;
    qualityLevel = 0;
    if (appReviewButton) {
        Ref<GameSettings> self(this);
        appReviewButton->onClick.AddListener([self] {
            if (self) self->openAppReview.Invoke();
        });
        if (Settings* settings = RecordSettings(); settings && settings->haveReviewedApp)
            appReviewButton->interactable = false;
    }
    // Wires one button to one method. A missing button is skipped, and the listener checks that
    // the panel still exists before calling it.
    const auto listen = [self = Ref<GameSettings>(this)](Button* button, void (GameSettings::*action)()) {
        if (button)
            button->SetOnlyListener([self, action] {
                if (self) (self.get()->*action)();
            });
    };
    listen(languageButton.get(), &GameSettings::NextLanguage);
    listen(exportButton.get(), &GameSettings::ExportSave);
    listen(importButton.get(), &GameSettings::ImportNewest);
    listen(importConfirmButton.get(), &GameSettings::ConfirmImport);
    listen(importCancelButton.get(), &GameSettings::CancelImport);
    if (importConfirm) importConfirm->SetActive(false);
    LoadGameSettings();
    ShowCloudFolder();
    if (reopenOnStart) {
        // Taken back before opening, so that the next ordinary start leaves the panel closed.
        reopenOnStart = false;
        Open();
        // The notice is kept as a key and translated only now, so it appears in the language of
        // the record in use after the reload.
        if (!noticeOnStart.empty()) ShowTransfer(LocalizationService::GetTranslate(noticeOnStart));
    }
    // Cleared even when the panel was not reopened, so an old notice cannot turn up at a later
    // start.
    noticeOnStart.clear();
}

void GameSettings::ShowReviewResult(bool reviewed)
{
    // After a failed review only the message changes; the button is left as it was, so the player
    // can try again.
    ShowTransfer(LocalizationService::GetTranslate(reviewed ? "settings_review_done" : "settings_review_failed"));
    if (reviewed && appReviewButton) appReviewButton->interactable = false;
}

void GameSettings::Open()
{
    ShowCloudFolder(); // the folder may have gone or come back since the panel was last open
    CanvasController::Open();
}

void GameSettings::ShowCloudFolder()
{
    if (!cloudFolderText || !CloudSaveManager::HasInstance()) return;
    const CloudSaveManager& cloud = CloudSaveManager::Instance();
    std::string text = LocalizationService::GetTranslate("settings_cloud_folder") + " " + cloud.location;
    if (!cloud.Reachable()) text += " " + LocalizationService::GetTranslate("settings_cloud_unreachable");
    cloudFolderText->text = text;
}

void GameSettings::LoadGameSettings()
{
    Settings* settings = RecordSettings();
    if (!settings) return;
    // A copy, because the three Change calls below write to the record and save it; the button
    // states further down then rest on the values as first read.
    const Settings stored = *settings;
    ChangeSoundsValue(stored.sounds);
    ChangeMusicValue(stored.music);
    ChangeVibrationValue(stored.vibration);
    // What is off at start is off from the first frame, not after a fade from full volume.
    if (AudioController) AudioController->SilenceMutedChannels();
    if (musicButton) musicButton->SetButtonStatus(stored.music);
    if (soundsButton) soundsButton->SetButtonStatus(stored.sounds);
    if (vibrationButton) vibrationButton->SetButtonStatus(stored.vibration);
    if (tierMarksButton) tierMarksButton->SetButtonStatus(stored.tierMarks);
    if (reducedMotionButton) reducedMotionButton->SetButtonStatus(stored.reducedMotion);
    ShowLanguage();
}

void GameSettings::ChangeSoundsValue(bool value)
{
    if (Settings* settings = RecordSettings()) {
        settings->sounds = value;
        RuntimeDB::SaveUser();
    }
    // The choice is already stored at this point, so without a controller it still takes effect
    // when the settings are next loaded.
    if (!AudioController) return;
    if (value)
        AudioController->StartSounds();
    else
        AudioController->StopSounds();
}

void GameSettings::ChangeMusicValue(bool value)
{
    if (Settings* settings = RecordSettings()) {
        settings->music = value;
        RuntimeDB::SaveUser();
    }
    // Unlike the sounds, the first start here also begins the track, so a player with music off
    // never has it started by this call.
    if (!AudioController) return;
    if (value)
        AudioController->StartBackgroundMusic();
    else
        AudioController->StopBackgroundMusic();
}

void GameSettings::ChangeVibrationValue(bool value)
{
    if (Settings* settings = RecordSettings()) {
        settings->vibration = value;
        RuntimeDB::SaveUser();
    }
    // Applied even when there is no record to store it in; the choice then lasts only for this
    // run.
    Engine::Current().haptics().SetEnabled(value);
}

void GameSettings::ChangeTierMarksValue(bool value)
{
    Settings* settings = RecordSettings();
    // An unchanged value stops here, since going on would reload the whole scene for nothing.
    if (!settings || settings->tierMarks == value) return;
    settings->tierMarks = value;
    RuntimeDB::SaveUser();
    RebuildScene(); // every mob on screen is drawn again with or without its number
}

void GameSettings::ChangeReducedMotionValue(bool value)
{
    // Read where things move, every frame: nothing else to do.
    if (Settings* settings = RecordSettings()) {
        settings->reducedMotion = value;
        RuntimeDB::SaveUser();
    }
}

void GameSettings::NextLanguage()
{
    const std::string current = LocalizationService::ChosenLanguage();
    std::string next = LocalizationService::kLanguages[0];
    const auto& languages = LocalizationService::kLanguages;
    // Steps through the list and then to the device's language: with entries A and B the order is
    // A, B, device, A. On the device setting no entry matches, so `next` keeps the first entry it
    // was given above.
    for (size_t i = 0; i < std::size(languages); ++i)
        if (current == languages[i]) next = i + 1 < std::size(languages) ? languages[i + 1] : "";
    ChangeLanguage(next);
}

void GameSettings::ChangeLanguage(const std::string& language)
{
    Settings* settings = RecordSettings();
    if (!settings) return;
    settings->language = language;
    RuntimeDB::SaveUser();
    // Refreshes the label at once, as RebuildScene does nothing outside the main scene.
    ShowLanguage();
    RebuildScene(); // every label takes its text again
}

void GameSettings::ShowLanguage()
{
    if (!languageText) return;
    const std::string chosen = LocalizationService::ChosenLanguage();
    // Any other value reads as the device's language, so a language added to the list needs a case
    // here too.
    const char* key = chosen == "English"   ? "settings_language_english"
                      : chosen == "Russian" ? "settings_language_russian"
                                            : "settings_language_device";
    languageText->text = LocalizationService::GetTranslate(key);
}

void GameSettings::ShowTransfer(const std::string& text)
{
    if (transferText) transferText->text = text;
}

void GameSettings::ExportSave()
{
    if (!RuntimeDB::localUser) return;
    // Without a folder there is nowhere to write, so the player gets the failure message and no
    // file is attempted.
    if (SaveTransfer::exportFolder.empty()) {
        ShowTransfer(LocalizationService::GetTranslate("settings_export_failed"));
        return;
    }
    // A standard exception from writing the record or the file ends as a log entry and a message
    // with its reason; the game goes on.
    try {
        const auto path = SaveTransfer::WriteExport(UserJson::Write(*RuntimeDB::localUser), SaveTransfer::exportFolder,
                                                    SaveTransfer::ExportName());
        EngineLog::Info("The saved game was exported to " + path.string());
        ShowTransfer(LocalizationService::GetTranslate("settings_export_done") + "\n" + path.string());
    } catch (const std::exception& error) {
        EngineLog::Error(std::string("Cannot export the saved game: ") + error.what());
        ShowTransfer(LocalizationService::GetTranslate("settings_export_failed") + "\n" + error.what());
    }
}

void GameSettings::ImportNewest()
{
    const auto newest =
        SaveTransfer::exportFolder.empty() ? std::nullopt : SaveTransfer::NewestExport(SaveTransfer::exportFolder);
    if (!newest) {
        // Drops an earlier file still waiting for an answer, so the confirm button cannot install
        // it under the "none found" message. It comes first because it may write a message of its
        // own, which the next line replaces.
        CancelImport();
        ShowTransfer(LocalizationService::GetTranslate("settings_import_none"));
        return;
    }
    ImportFile(*newest);
}

void GameSettings::ImportFile(const std::filesystem::path& file)
{
    // Held by pointer so that the checked contents can wait in pendingImport_ for the player's
    // answer without reading the file again.
    auto checked = std::make_unique<SaveTransfer::Checked>(SaveTransfer::ReadFile(file));
    if (!checked->ok()) {
        EngineLog::Warning("An import of " + file.string() + " was refused: " + checked->error);
        // A refused file also cancels the one waiting before it; the order matters here as in
        // ImportNewest.
        CancelImport();
        ShowTransfer(LocalizationService::GetTranslate("settings_import_refused") + "\n" +
                     LocalizationService::GetTranslate(checked->errorKey));
        return;
    }
    const SaveTransfer::Summary& s = checked->summary;
    std::string text = LocalizationService::GetTranslate("settings_import_ask") + "\n" +
                       LocalizationService::GetTranslate("cloud_choice_level") + " " + std::to_string(s.level) + ", " +
                       LargeNumber::ToString(s.coins) + " " + LocalizationService::GetTranslate("cloud_choice_coins") +
                       "\n" + LocalizationService::GetTranslate("settings_import_chapter") + " " +
                       ChapterName(s.chapter);
    if (!s.savedAt.empty()) text += "\n" + LocalizationService::GetTranslate("cloud_choice_saved") + " " + s.savedAt;
    ShowTransfer(text);
    // Replaces any import still waiting. The player's record is untouched until ConfirmImport.
    pendingImport_ = std::move(checked);
    if (importConfirm) importConfirm->SetActive(true);
}

void GameSettings::ConfirmImport()
{
    if (!pendingImport_) return;
    // Moved out first, so pendingImport_ is empty whatever the outcome and a second press returns
    // at the check above.
    std::unique_ptr<SaveTransfer::Checked> checked = std::move(pendingImport_);
    if (importConfirm) importConfirm->SetActive(false);
    // On failure the scene is not rebuilt and the file is no longer pending; the player has to
    // choose the import again.
    if (!SaveTransfer::InstallInGame(std::move(*checked))) {
        ShowTransfer(LocalizationService::GetTranslate("settings_import_refused"));
        return;
    }
    ShowTransfer(LocalizationService::GetTranslate("settings_import_done"));
    noticeOnStart = "settings_import_done"; // said again in the imported record's language
    RebuildScene();                         // the board, rooms and read-outs come from the imported record
}

void GameSettings::CancelImport()
{
    // Remembered before the reset: with nothing pending, the message on screen stays as it is, so
    // this also serves as plain clean-up.
    const bool was = static_cast<bool>(pendingImport_);
    pendingImport_.reset();
    if (importConfirm) importConfirm->SetActive(false);
    if (was) ShowTransfer(LocalizationService::GetTranslate("settings_import_cancelled"));
}

void GameSettings::RebuildScene()
{
    // Outside the main scene nothing is reloaded, and the change just stays in the record.
    if (!Engine::HasCurrent() || Engine::Current().scenes().ActiveSceneIndex() != kMainSceneIndex) return;
    // Set before the load, so that it is in place when the new scene's panel runs Start.
    reopenOnStart = true;
    Engine::Current().scenes().LoadScene(kMainSceneIndex);
}
