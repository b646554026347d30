#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ScopedStatic.h"

#include <string>

class Button;
class Canvas;
class GameObject;

// The privacy notice: covers the screen at every start of the main scene until the player accepts it
// once. The acceptance is kept in the preference store beside the record ("PrivacyPolicy" = "TRUE"), so
// it is not part of the cloud copy.
class PrivacyPolicyController : public Component {
public:
    static inline SceneScoped<Ref<PrivacyPolicyController>> Instance;
    static constexpr const char* kPrefsKey = "PrivacyPolicy";
    static constexpr const char* kAccepted = "TRUE";
    // The privacy-policy page (the same for both variants); configuration.
    static constexpr const char* PP_ANDROID_URL = "https://blockmerge.example.com/privacy";
    static constexpr const char* PP_IOS_URL = "https://blockmerge.example.com/privacy";

    Ref<GameObject> PrivacyPolicyAndroid;
    Ref<GameObject> PrivacyPolicyIOS;
    Ref<Button> acceptBtn;
    Ref<Button> learnMoreBtn;
    Ref<::Canvas> canvas;
    // What "Learn more" opens: the policy page shipped with the game when the scene finds it, else the
    // configured address.
    std::string privacyPageUrl = PP_ANDROID_URL;

    // Shows or hides the notice.
    void SetStatePrivacyPolicy(bool state);
    bool IsShown() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
