#include "rooms/mining/ResourceButton.h"

#include "board/CellController.h"
#include "core/EnumExtensions.h"
#include "core/LargeNumber.h"
#include "core/RuntimeDB.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "rooms/mining/ChangeResourceController.h"
#include "rooms/mining/MiningCellController.h"
#include "rooms/mining/ResourceElement.h"
#include "ui/AudioController.h"
#include "ui/LocalizationService.h"
#include "ui/NoCurrencyController.h"

namespace {
void Show(const Ref<Image>& image, bool shown)
{
    if (image) image->gameObject().SetActive(shown);
}
void Show(const Ref<Button>& button, bool shown)
{
    if (button) button->gameObject().SetActive(shown);
}
} // namespace

std::string ResourceButton::EntryName(ResourceType type)
{
    return "ResourceButton:" + std::string(EnumExtensions::GetName(type));
}

std::string ResourceButton::NameKey(ResourceType type)
{
    return "resource_" + std::string(EnumExtensions::GetName(type));
}

void ResourceButton::SetType(ResourceType resourceType)
{
    type = resourceType;
    if (resourceName) resourceName->text = LocalizationService::GetTranslate(NameKey(type));
    const std::string name = EntryName(type);
    gameObject().name = name;
    if (selectButton) selectButton->gameObject().name = name + ":select";
    if (unlockButton) unlockButton->gameObject().name = name + ":unlock";
}

void ResourceButton::SetCell(const ResourceElement& element, CellController& cell)
{
    // An entry can be set up again for another cell, and without this one click would also run the
    // listeners of earlier calls. It comes before the user check, so without a user no old
    // listener stays behind.
    if (selectButton) selectButton->onClick.Clear();
    if (unlockButton) unlockButton->onClick.Clear();
    if (!RuntimeDB::localUser) return;

    const Resource* resource = RuntimeDB::localUser->userProgress.MiningInfo.GetResource(type);
    // A type with no record in the user's mining info counts as locked.
    const bool unlocked = resource && resource->isUnlocked;
    Show(selectButton, unlocked);
    Show(unlockButton, !unlocked);
    if (UnlockPriceText) UnlockPriceText->SetEnabled(!unlocked);
    if (CoinsImage) CoinsImage->SetEnabled(!unlocked);
    if (GemsImage) GemsImage->SetEnabled(!unlocked);
    if (resourceImage) resourceImage->sprite = element.sprite;

    std::string currency;
    const double amount = element.unlockPrice.GetActiveCurrency(currency);
    if (UnlockPriceText) UnlockPriceText->text = LargeNumber::ToString(amount);
    // The active state picks the icon of the price's currency, while the enabled flag set above
    // hides both icons once the resource is unlocked.
    Show(CoinsImage, currency == "coins");
    Show(GemsImage, currency == "gems");

    // The click listeners run long after this call, so they hold Refs and test both again at click
    // time.
    Ref<ResourceButton> self(this);
    Ref<CellController> target(&cell);
    if (selectButton)
        selectButton->onClick.AddListener([self, target] {
            if (self && target) self->SetResourceToCell(*target);
        });
    // The listener needs its own copy of the price, because `element` is only borrowed for this
    // call.
    const Currency price = element.unlockPrice;
    if (unlockButton)
        unlockButton->onClick.AddListener([self, target, price] {
            if (self && target) self->UnlockResource(*target, price);
        });
}

void ResourceButton::SetResourceToCell(CellController& cell)
{
    if (ChangeResourceController::Instance) ChangeResourceController::Instance->CloseResourcePanel();
    AudioController::PlayOneShotByTypeUI(SoundType::spawn, kSelectVolume, HapticType::Selection);
    if (auto* mining = cell.GetComponent<MiningCellController>()) mining->SetResourceToCell(type);
}

void ResourceButton::UnlockResource(CellController& cell, const Currency& price)
{
    if (!RuntimeDB::localUser) return;
    User& user = *RuntimeDB::localUser;
    if (user.currency.Withdraw(price)) {
        AudioController::PlayOneShotByTypeUI(SoundType::upgrade, kUnlockVolume, HapticType::Selection);
        if (Resource* resource = user.userProgress.MiningInfo.GetResource(type)) resource->isUnlocked = true;
        RuntimeDB::SaveUser();
        if (ChangeResourceController::Instance) ChangeResourceController::Instance->Initialize(cell);
        OnResourceUnlocked.Raise(type);
        return;
    }
    NoCurrencyController* popup = NoCurrencyController::Instance.get();
    if (!popup) return;
    if (price.Gems.Value() > 0)
        popup->NoGemsPopup(price.Gems.Value() - user.currency.GetGems());
    else if (price.Coins.Value() > 0)
        popup->NoCoinsPopup(price.Coins.Value() - user.currency.GetCoins());
}
