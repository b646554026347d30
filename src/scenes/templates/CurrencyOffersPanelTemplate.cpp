/*
 * Builds the panel that gives gems or coins for watching an advert, and the small button meant to
 * open it. Build makes both offers with OfferButton, hands their widgets to the
 * CurrencyOffersController on the panel's root, and gives that controller its limits from the
 * scene settings. BuildOpener only makes and returns a button; the connection to a panel happens
 * in Build, through openButton.
 */
#include "scenes/templates/CurrencyOffersPanelTemplate.h"

#include "economy/CurrencyOffersController.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "scenes/art/SpriteIds.h"
#include "scenes/templates/PanelTemplate.h"
#include "scenes/templates/UiElements.h"

namespace {
// Carries one offer's widgets from OfferButton to the controller's fields; the pointers own
// nothing, the widgets belong to the window's objects.
struct Offer {
    Button* button;
    Text* amount;
    Text* wait;
};

// One offer: the currency's picture and the amount on top, "watch an advert" under it.
Offer OfferButton(GameObject& window, const char* name, const char* icon, float x)
{
    GameObject& object = UiElements::Box(name, window, {x, 0.5f}, {190, 190}, {0, 10});
    Button& button = UiElements::AddButton(object, SpriteIds::kButtonBlue, "", 0);
    UiElements::Icon("Icon", object, icon, {0.5f, 0}, {64, 64}, {0, 50});
    // The text is named after its button: "_getGemsAdButton" gives "_getGemsAdText". The name must
    // contain "Button"; without it find returns npos and replace throws std::out_of_range.
    std::string textName = std::string(name);
    textName.replace(textName.find("Button"), 6, "Text");
    Text& amount =
        UiElements::Label(textName, object, "", 34, {0.5f, 0.5f}, {170, 44}, {0, 12}, TextAnchor::MiddleCenter);
    amount.bold = true;
    Text& watch = UiElements::Label("Watch", object, "currency_offers_watch", 20, {0.5f, 1}, {176, 48}, {0, -32},
                                    TextAnchor::MiddleCenter);
    watch.bold = true;
    // The wait label is made last, after the icon and both texts, as it covers them while the
    // offer is held back.
    return {&button, &amount, &UiElements::AdvertWaitLabel(object)};
}
} // namespace

CurrencyOffersController& CurrencyOffersPanelTemplate::Build(GameObject* parent, Button* openButton,
                                                             InterfaceLayer layer, const MainSceneSettings& settings)
{
    PanelTemplate::Options options;
    options.layer = layer;
    options.windowSize = {460, 420};
    options.closeLabelKey = "popup_close";
    PanelTemplate::Parts parts = PanelTemplate::Build(parent, kName, options);
    GameObject& window = *parts.window;

    PanelTemplate::Title(window, "currency_offers_title", 400, 56, 38, 60);

    auto& offers = parts.root->AddComponent<CurrencyOffersController>();
    PanelTemplate::Wire(offers, parts, openButton);
    const Offer gems = OfferButton(window, "_getGemsAdButton", SpriteIds::kGem, 0.27f);
    const Offer coins = OfferButton(window, "_getCoinsAdButton", SpriteIds::kCoin, 0.73f);
    offers._getGemsAdButton = gems.button;
    offers._getGemsAdText = gems.amount;
    offers._getCoinsAdButton = coins.button;
    offers._getCoinsAdText = coins.amount;
    offers._getGemsWaitText = gems.wait;
    offers._getCoinsWaitText = coins.wait;
    const MainSceneSettings::Adverts& adverts = settings.adverts;
    offers.coinsAdvert = RewardedAdvertLimit("Coins", adverts.coins);
    offers.gemsAdvert = RewardedAdvertLimit("Gems", adverts.gems);
    // Only the coin offer takes this extra figure; the gem offer is set up by its limit alone.
    offers.coinsIncomeSeconds = adverts.coinsIncomeSeconds;

    parts.root->SetActive(true);
    return offers;
}

Button& CurrencyOffersPanelTemplate::BuildOpener(GameObject& userInfo)
{
    // Over the gem icon, so the read-out keeps its room: a press on the gem opens the offers, and a small
    // plus on its corner says so.
    GameObject& object = UiElements::Box(kOpenerName, userInfo, {0, 0}, {44, 44}, {8 + 17, 27});
    // A fully transparent image: it shows nothing, but gives the button a 44 by 44 graphic to be
    // pressed on while the gem beneath stays visible.
    Image& area = UiElements::AddImage(object, "", Color::Rgb(0, 0, 0, 0));
    Button& button = object.AddComponent<Button>();
    button.targetGraphic = &area;
    // Centred 4 inside the bottom right corner, so the 22 wide badge sticks out 7 past the
    // button's edges.
    GameObject& badge = UiElements::Box("Plus", object, {1, 1}, {22, 22}, {-4, -4});
    UiElements::AddImage(badge, SpriteIds::kButton).type = Image::Type::Sliced;
    // The badge image takes no presses itself, so it does not get in the way of the button's own
    // area.
    badge.GetComponent<Image>()->raycastTarget = false;
    Text& plus = UiElements::AddLabel(UiElements::Stretch("Label", badge), "", 20);
    plus.text = "+";
    plus.bold = true;
    plus.outline = true;
    return button;
}
