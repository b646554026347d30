#pragma once
#include "core/Enums.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/ScopedStatic.h"
#include "ui/CanvasController.h"
#include "ui/PotionPicture.h"

#include <functional>
#include <optional>
#include <string>

class Image;
class Text;

// The not-enough-funds pop-up: the icon of what is missing and "<warning> <amount>!". One panel serves
// coins, gems, resources and potions; every call resets it first.
class NoCurrencyController : public CanvasController {
public:
    static constexpr const char* NO_CURRENCY = "no_currency_warning";
    static constexpr const char* NO_POTION = "no_potion_warning"; // {0}: the potion's name
    static constexpr float kFailureVolume = 0.5f;
    static inline SceneScoped<Ref<NoCurrencyController>> Instance;

    Ref<Image> currencyImage;
    Ref<Text> description;
    std::string coinsSprite;
    std::string gemsSprite;
    Ref<Image> PotionImage;
    Ref<Image> WaterImage;
    Ref<Image> BuffImage;
    Ref<Image> BottleImage;
    Ref<Image> BG;

    // Catalogue look-ups, set by the scene: the icon of a resource, the first potion of a kind (none when
    // the catalogue has no potion of that kind).
    std::function<std::string(ResourceType)> resourceIcon;
    std::function<std::optional<PotionPicture>(PotionType)> potionPicture;

    void NoCoinsPopup(double price);
    void NoGemsPopup(double price);
    void NoResourcePopup(ResourceType resourceType, double price);
    void NoPotionPopup(PotionType potionType, double price);

    void SetDescription(double amount);
    void SetSprite(const std::string& sprite);
    void ResetPanel();

protected:
    void Awake() override;

private:
    void ShowCurrency(const std::string& sprite);
    void Finish(double price);

    Subscription coinsShort_;
};
