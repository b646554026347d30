#pragma once
#include "ui/CanvasController.h"

class Image;
class MobSO;
class Text;

// Shown when the dungeon gives the player a new mob kind. OK pays one gem and closes it; the advert's
// offer of three gems comes with the adverts.
class NewPopupCanvas : public CanvasController {
public:
    static constexpr float kUpgradeVolume = 0.5f;
    static constexpr double kOkGems = 1;

    static inline Ref<NewPopupCanvas> Instance;

    Ref<Image> image;
    Ref<Text> description;
    Ref<Button> okButton;
    Ref<Button> getx3Button;

    void InitializeNewPopup(const MobSO& mob);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Ok();

    // While a tutorial is live, OK also skips its first and last steps.
    bool skipsTutorialSteps_ = false;
};
