#pragma once
#include "platform/Component.h"
#include "platform/Task.h"

// Owns the adverts. At start-up it only reports itself loaded; the advertising SDK is initialised once
// the tutorial is complete.
class AdsController : public Component {
public:
    static inline AdsController* Instance = nullptr;

    // The start-up may go on; set once, one frame after Init is launched.
    bool adsLoaded = false;

    // Timed task launched by the start-up.
    Task Init();
    // Initialises the advertising SDK; also called when the tutorial ends.
    void Initialize();

    ~AdsController() override;

protected:
    void Awake() override;
    void OnDestroy() override;
};
