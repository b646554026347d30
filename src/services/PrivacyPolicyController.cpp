/*
 * Manages a consent notice that goes away once its preference key exists. Awake decides whether
 * the object survives and enables the canvas for a named user, Start wires the buttons, and
 * accepting writes the key and hides the canvas.
 */
#include "services/PrivacyPolicyController.h"

#include "core/RuntimeDB.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneSingleton.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

void PrivacyPolicyController::Awake()
{
    if (!canvas) canvas = gameObject().GetComponent<Canvas>();
    // Tested before registration, so a notice that was already accepted never becomes Instance.
    if (PlayerPrefs::HasKey(kPrefsKey)) {
        GameObject::Destroy(&gameObject());
        return;
    }
    if (!RegisterSceneSingleton(Instance, this, DuplicateRemoval::Object)) return;
    if (RuntimeDB::localUser && !RuntimeDB::localUser->userName.empty()) SetStatePrivacyPolicy(true);
}

void PrivacyPolicyController::Start()
{
    if (PrivacyPolicyAndroid) PrivacyPolicyAndroid->SetActive(true);
    if (PrivacyPolicyIOS) PrivacyPolicyIOS->SetActive(false);
    Ref<PrivacyPolicyController> page(this);
    if (learnMoreBtn)
        learnMoreBtn->SetOnlyListener([page] {
            if (page) Application::OpenURL(page->privacyPageUrl);
        });
    if (acceptBtn) {
        Ref<PrivacyPolicyController> self(this);
        acceptBtn->SetOnlyListener([self] {
            // Awake tests only that the key exists, so this write is what counts as acceptance; it
            // goes ahead even if the controller is gone.
            PlayerPrefs::SetString(kPrefsKey, kAccepted);
            if (self) self->SetStatePrivacyPolicy(false);
        });
    }
}

void PrivacyPolicyController::OnDestroy()
{
    if (Instance.get() == this) Instance.reset();
}

void PrivacyPolicyController::SetStatePrivacyPolicy(bool state)
{
    if (canvas) canvas->SetEnabled(state);
}

bool PrivacyPolicyController::IsShown() const
{
    return canvas && canvas->enabled() && gameObject().activeInHierarchy();
}
