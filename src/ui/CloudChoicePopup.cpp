/*
 * Shows the pending choice between two saved copies and passes the player's answer on. Start
 * subscribes to coming offers and then looks for one already pending, so an offer made at either
 * time is shown. Each answer closes the panel before it hands over the decision.
 */
#include "ui/CloudChoicePopup.h"

#include "core/LargeNumber.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/CloudCopyChoice.h"
#include "ui/LocalizationService.h"

namespace {
std::string Describe(const char* whoseKey, const CloudCopyChoice::Summary& copy)
{
    std::string text = LocalizationService::GetTranslate(whoseKey) + "\n" +
                       LocalizationService::GetTranslate("cloud_choice_level") + " " + std::to_string(copy.level) +
                       "\n" + LargeNumber::ToString(copy.coins) + " " +
                       LocalizationService::GetTranslate("cloud_choice_coins");
    // A copy without a save time loses the whole line rather than showing a label with nothing
    // after it.
    if (!copy.savedAt.empty())
        text += "\n" + LocalizationService::GetTranslate("cloud_choice_saved") + " " + copy.savedAt;
    return text;
}
} // namespace

void CloudChoicePopup::Start()
{
    Ref<CloudChoicePopup> self(this);
    onOffer_ = CloudCopyChoice::OnOffer.Subscribe([self] {
        if (self) self->ShowChoice();
    });
    if (keepThisDeviceButton)
        keepThisDeviceButton->SetOnlyListener([self] {
            if (!self) return;
            self->Close();
            CloudCopyChoice::KeepThisDevice();
        });
    if (takeCloudButton)
        takeCloudButton->SetOnlyListener([self] {
            if (!self) return;
            self->Close();
            CloudCopyChoice::TakeCloudCopy();
        });
    if (CloudCopyChoice::Pending()) ShowChoice();
}

void CloudChoicePopup::ShowChoice()
{
    if (!CloudCopyChoice::Pending()) return;
    if (thisDeviceText) thisDeviceText->text = Describe("cloud_choice_this_device", CloudCopyChoice::ThisDevice());
    if (cloudText) cloudText->text = Describe("cloud_choice_cloud", CloudCopyChoice::Cloud());
    // A second offer while the panel is open only refreshes the texts; Open would close it first
    // and replay the animation and sounds.
    if (!isEnabled) Open();
}
