/*
 * Fills and opens one shared panel that tells the player what they are short of. Each popup method
 * hides the pictures, shows the ones it needs, plays the failure sound, writes the description and
 * opens the canvas last. The three popups with a price share ShowCurrency and Finish. The potion
 * popup does these steps itself, since it draws several pictures and its text has no amount. Coin
 * shortages also arrive by event, through a subscription made in Awake.
 */
#include "ui/NoCurrencyController.h"

#include "core/EnumExtensions.h"
#include "core/GameLogger.h"
#include "core/LargeNumber.h"
#include "core/records/Currency.h"
#include "platform/GameObject.h"
#include "platform/SceneSingleton.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "ui/AudioController.h"
#include "ui/LocalizationService.h"

namespace {
void Show(const Ref<Image>& image, bool shown)
{
    if (image) image->gameObject().SetActive(shown);
}
} // namespace

void NoCurrencyController::Awake()
{
    CanvasController::Awake();
    // A controller that fails to register returns before subscribing, so it does not answer coin
    // shortages.
    if (!RegisterSceneSingleton(Instance, this, DuplicateRemoval::Component)) return;
    // The event hands over the missing amount, so on this path the number in the text is the
    // shortfall and not a price.
    coinsShort_ = Currency::onCoinsShort.Subscribe([this](double missing) { NoCoinsPopup(missing); });
}

void NoCurrencyController::NoCoinsPopup(double price)
{
    ResetPanel();
    ShowCurrency(coinsSprite);
    Finish(price);
}

void NoCurrencyController::NoGemsPopup(double price)
{
    ResetPanel();
    ShowCurrency(gemsSprite);
    Finish(price);
}

void NoCurrencyController::NoResourcePopup(ResourceType resourceType, double price)
{
    ResetPanel();
    // Calling an unset std::function would throw, so without a look-up the sprite name is empty
    // and the popup still opens with its amount.
    ShowCurrency(resourceIcon ? resourceIcon(resourceType) : std::string());
    Finish(price);
}

// A potion is not bought: the popup names it and says where one comes from instead of a price.
void NoCurrencyController::NoPotionPopup(PotionType potionType, double /*price*/)
{
    ResetPanel();
    Show(BG, true);
    Show(WaterImage, true);
    Show(BuffImage, true);
    Show(PotionImage, true);
    Show(BottleImage, true);
    std::optional<PotionPicture> picture = potionPicture ? potionPicture(potionType) : std::nullopt;
    if (picture) {
        if (WaterImage) WaterImage->color = picture->color;
        if (BG) BG->color = picture->color;
        if (BuffImage) BuffImage->sprite = picture->buffSprite;
        if (BottleImage) BottleImage->sprite = picture->bottleSprite;
    } else {
        GameLogger::LogWarning("No potion " + std::string(EnumExtensions::GetName(potionType)) +
                               " in the catalogue to draw");
    }
    AudioController::PlayOneShotByTypeUI(SoundType::failure, kFailureVolume, HapticType::Selection);
    if (description) {
        std::string text = LocalizationService::GetTranslate(NO_POTION);
        const std::string name = LocalizationService::PotionName(potionType);
        // Only the first {0} is replaced, 3 being its length. A translation without it is shown
        // unchanged, because replace at npos would throw.
        if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, name);
        description->text = text;
    }
    Open();
}

void NoCurrencyController::ShowCurrency(const std::string& sprite)
{
    Show(currencyImage, true);
    SetSprite(sprite);
}

void NoCurrencyController::Finish(double price)
{
    AudioController::PlayOneShotByTypeUI(SoundType::failure, kFailureVolume, HapticType::Selection);
    SetDescription(price);
    Open();
}

void NoCurrencyController::SetDescription(double amount)
{
    if (!description) return;
    description->text = LocalizationService::GetTranslate(NO_CURRENCY) + " " + LargeNumber::ToString(amount) + "!";
}

void NoCurrencyController::SetSprite(const std::string& sprite)
{
    if (currencyImage) currencyImage->sprite = sprite;
}

// All six pictures go off because the previous popup may have been of another kind: after a potion
// popup, a coins popup turns on currencyImage alone.
void NoCurrencyController::ResetPanel()
{
    Show(currencyImage, false);
    Show(WaterImage, false);
    Show(BuffImage, false);
    Show(BG, false);
    Show(PotionImage, false);
    Show(BottleImage, false);
}
