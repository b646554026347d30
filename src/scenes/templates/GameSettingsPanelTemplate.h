#pragma once
#include "scenes/InterfaceLayer.h"

class AudioController;
class Button;
class GameObject;
class GameSettings;

// The settings panel "GameSettings": five switch rows (soundsButton, musicButton, vibrationButton,
// tierMarksButton, reducedMotionButton; each pressed through its child "<row>:Toggle"), the language row
// ("languageButton:Toggle"), appReviewButton, exportButton and importButton, the transferText that says
// what they did, and importConfirm with importConfirmButton and importCancelButton, shown while an import
// asks. `openButton` is the menu button that opens it, if the main interface has one. The scene sets
// `openAppReview` to the game manager's review.
class GameSettingsPanelTemplate {
public:
    static constexpr const char* kName = "GameSettings";

    static GameSettings& Build(GameObject* parent, AudioController* audio, Button* openButton = nullptr,
                               InterfaceLayer layer = InterfaceLayer::Menu);
};
