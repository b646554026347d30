#include "scenes/templates/IncomeInfoTemplate.h"

#include "economy/IncomeInfo.h"
#include "platform/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "scenes/art/SpriteIds.h"
#include "scenes/templates/UiElements.h"

IncomeInfo& IncomeInfoTemplate::Build(GameObject& parent)
{
    GameObject& root = UiElements::Box(kName, parent, {0, 0}, {240, 84}, {126, 50});
    UiElements::AddImage(root, SpriteIds::kPanelInset).type = Image::Type::Sliced;
    auto& info = root.AddComponent<IncomeInfo>();

    UiElements::AddImage(UiElements::Box("CoinIcon", root, {0, 0}, {32, 32}, {28, 26}), SpriteIds::kCoin);
    Text& coins = UiElements::AddLabel(UiElements::Box("UserCoinsText", root, {0, 0}, {180, 36}, {140, 26}), "", 30);
    coins.alignment = TextAnchor::MiddleLeft;
    coins.bold = true;
    coins.outline = true;
    info.UserCoinsText = &coins;

    Text& income = UiElements::AddLabel(UiElements::Box("UserIncomeText", root, {0, 0}, {110, 28}, {72, 62}), "", 22);
    income.alignment = TextAnchor::MiddleRight;
    income.outline = true;
    info.UserIncomeText = &income;
    Text& perSecond = UiElements::AddLabel(UiElements::Box("IncomePerSecond", root, {0, 0}, {100, 28}, {180, 62}),
                                           "income_per_second", 20);
    perSecond.alignment = TextAnchor::MiddleLeft;
    return info;
}
