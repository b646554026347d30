/*
 * Puts the pending choice between two saved copies on screen and passes the player's answer back
 * to CloudCopyChoice. ShowChoice is reached by the offer event or, for an offer already waiting,
 * from Start; each button closes the panel and then answers.
 */
#include "ui/CloudChoicePopup.h"

#include "core/LargeNumber.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/CloudCopyChoice.h"
#include "ui/LocalizationService.h"

namespace {
// "Level 9, 1.2M coins, saved 2030-01-01 09:00 on laptop" under the copy's heading.
std::string Describe(const char* whoseKey, const CloudCopyChoice::Summary& copy)
{
    std::string text = LocalizationService::GetTranslate(whoseKey) + "\n" +
                       LocalizationService::GetTranslate("cloud_choice_level") + " " + std::to_string(copy.level) +
                       ", " + LargeNumber::ToString(copy.coins) + " " +
                       LocalizationService::GetTranslate("cloud_choice_coins");
    // Sixteen characters reach the minutes, so a time such as "2030-01-01 09:00:30" loses its
    // seconds.
    if (!copy.savedAt.empty())
        text += ", " + LocalizationService::GetTranslate("cloud_choice_saved_at") + " " + copy.savedAt.substr(0, 16);
    if (!copy.device.empty()) text += " " + LocalizationService::GetTranslate("cloud_choice_on") + " " + copy.device;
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
            // Closed before answering: should the answer raise another offer at once, ShowChoice
            // finds the panel closed and opens it, and this Close cannot hide the new question.
            self->Close();
            CloudCopyChoice::KeepThisDevice();
        });
    if (takeCloudButton)
        takeCloudButton->SetOnlyListener([self] {
            if (!self) return;
            self->Close();
            CloudCopyChoice::TakeCloudCopy();
        });
    // An offer raised before the subscription above never reached the handler, so it is picked up
    // here.
    if (CloudCopyChoice::Pending()) ShowChoice();
}

void CloudChoicePopup::ShowChoice()
{
    if (!CloudCopyChoice::Pending()) return;
    if (thisDeviceText) thisDeviceText->text = Describe("cloud_choice_this_device", CloudCopyChoice::ThisDevice());
    const CloudCopyChoice::Summary other = CloudCopyChoice::Cloud();
    if (cloudText)
        cloudText->text = Describe(other.conflictCopy ? "cloud_choice_conflict" : "cloud_choice_cloud", other);
    // A panel already open only gets its texts refreshed; Open would close it first and play both
    // sounds.
    if (!isEnabled) Open();
}
