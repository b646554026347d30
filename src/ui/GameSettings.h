#pragma once
#include "core/SaveTransfer.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/ScopedStatic.h"
#include "ui/CanvasController.h"

#include <memory>
#include <string>

class AudioController;
class Button;
class GameObject;
class GameSettingsButton;
class Text;

// The settings panel: sounds, music and vibration switches kept in the player record and applied at
// every start, and the button that asks for a store review. Beside them: the tier marks on mob pictures,
// reduced motion, the language (the device's, English or Russian), and the export and import of the
// saved game, and where the cloud copy lives. A new language or tier-mark setting builds the main scene again, so every
// text and picture on screen follows at once, and the panel opens again over it.
class GameSettings : public CanvasController {
public:
    Ref<::AudioController> AudioController;
    int targetFrameRate = 60;
    Ref<GameSettingsButton> musicButton;
    Ref<GameSettingsButton> soundsButton;
    Ref<GameSettingsButton> vibrationButton;
    Ref<Button> appReviewButton;
    Ref<GameSettingsButton> tierMarksButton;
    Ref<GameSettingsButton> reducedMotionButton;
    Ref<Button> languageButton;
    Ref<Text> languageText;
    Ref<Button> exportButton;
    Ref<Button> importButton;
    Ref<Text> transferText; // what the last export or import said
    // Shown while an import waits for the player's answer.
    Ref<GameObject> importConfirm;
    Ref<Button> importConfirmButton;
    Ref<Button> importCancelButton;
    // Where the cloud copy lives, with a quiet mark while it cannot be reached.
    Ref<Text> cloudFolderText;
    int qualityLevel = 0; // read at start; nothing uses it

    // The review request (the game manager's OpenAppReview), set by the scene.
    HandlerSlot<> openAppReview;
    // Set by the scene: hears the end of the review flow the button started.
    Subscription reviewEnded;

    void LoadGameSettings();
    void ChangeSoundsValue(bool value);
    void ChangeMusicValue(bool value);
    void ChangeVibrationValue(bool value);
    void ChangeTierMarksValue(bool value);
    void ChangeReducedMotionValue(bool value);
    // The next language of the switch: the device's, English, Russian, then the device's again.
    void NextLanguage();
    void ChangeLanguage(const std::string& language);

    // Writes the saved game into the export folder and shows where.
    void ExportSave();
    // Reads the newest export, shows what it holds and asks; a file that is not a saved game is refused
    // with the reason and nothing changes.
    void ImportNewest();
    void ImportFile(const std::filesystem::path& file);
    // The player's answer to the pending import.
    void ConfirmImport();
    void CancelImport();
    // Says how the review flow ended; a finished review leaves the button off.
    void ShowReviewResult(bool reviewed);
    bool ImportPending() const { return static_cast<bool>(pendingImport_); }

    void Open() override;
    // Fills cloudFolderText from the cloud-save manager.
    void ShowCloudFolder();

    // Set before the main scene is built again from the settings; the new panel then opens at start.
    static inline RunScoped<bool> reopenOnStart{false};
    // The key of what the panel says once it is open again after the scene was rebuilt (an import's result).
    static inline RunScoped<std::string> noticeOnStart;

protected:
    void Start() override;

private:
    void ShowLanguage();
    void ShowTransfer(const std::string& text);
    void RebuildScene();

    std::unique_ptr<SaveTransfer::Checked> pendingImport_;
};
