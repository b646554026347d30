/*
 * Builds the coin read-out: the amount held on the first line, the income per second on the
 * second, and a small set of gain indicators below. Both lines begin right of the coin and are
 * stretched by RightOf, so they follow the parent's width. Build gives the two changing texts to
 * IncomeInfo, while CoinGains sets up a CoinGainDisplay with indicators of its own.
 */
#include "scenes/templates/IncomeInfoTemplate.h"

#include "economy/DisplayIncome.h"
#include "economy/IncomeInfo.h"
#include "platform/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/CoinGainDisplay.h"
#include "scenes/art/SpriteIds.h"
#include "scenes/templates/DisplayIncomeTemplate.h"
#include "scenes/templates/UiElements.h"

#include <string>

namespace {
constexpr float kPad = 8;
constexpr float kCoinIcon = 40;
// 8 + 40 + 6 = 54: the padding, the coin and a gap of 6.
constexpr float kTextLeft = kPad + kCoinIcon + 6;

// A box from `left` to the parent's right edge less the padding, `top` down and `height` high.
GameObject& RightOf(const std::string& name, GameObject& parent, float left, float top, float height)
{
    // The size given here does not matter, as the anchors and offsets below replace it.
    GameObject& object = UiElements::Box(name, parent, {0, 0}, {0, 0});
    auto* rect = object.GetComponent<RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 0};
    // Both anchors lie on the parent's top edge, so these offsets alone set the height, while the
    // width follows the parent. In a parent 300 wide, the coins' box runs from 54 to 292 across
    // and from 6 to 50 down.
    rect->offsetMin = {left, top};
    rect->offsetMax = {-kPad, top + height};
    return object;
}

void CoinGains(GameObject& root)
{
    // Just under the read-out, so a "+N" rises from the board towards the coins.
    GameObject& container = UiElements::Box(IncomeInfoTemplate::kGainsName, root, {0, 1}, {140, 30}, {78, 18});
    auto& display = container.AddComponent<CoinGainDisplay>();
    display.sprite = SpriteIds::kCoin;
    // The indicators are all made here and share one spot, so two shown at the same moment lie
    // over each other.
    for (int i = 0; i < IncomeInfoTemplate::kIndicators; ++i)
        display.indicators.emplace_back(
            &DisplayIncomeTemplate::Build(container, "DisplayIncome:" + std::to_string(i), {140, 30}));
}
} // namespace

IncomeInfo& IncomeInfoTemplate::Build(GameObject& parent)
{
    GameObject& root = UiElements::Stretch(kName, parent);
    UiElements::AddImage(root, SpriteIds::kPanelInset).type = Image::Type::Sliced;
    auto& info = root.AddComponent<IncomeInfo>();

    UiElements::Icon("CoinIcon", root, SpriteIds::kCoin, {0, 0}, {kCoinIcon, kCoinIcon}, {kPad + kCoinIcon / 2, 28});
    Text& coins = UiElements::AddLabel(RightOf("UserCoinsText", root, kTextLeft, 6, 44), "", 34);
    coins.alignment = TextAnchor::MiddleLeft;
    coins.bold = true;
    coins.outline = true;
    coins.minFontSize = 14;
    info.UserCoinsText = &coins;

    GameObject& rate = RightOf("IncomeRate", root, kTextLeft, 52, 26);
    // "12.3K" right-aligned against "/ sec", so the two read as one.
    Text& income =
        UiElements::Label("UserIncomeText", rate, "", 22, {0, 0.5f}, {104, 26}, {52, 0}, TextAnchor::MiddleRight);
    income.color = Color::Rgb(255, 230, 120);
    info.UserIncomeText = &income;
    // Starts at 108, just 4 past the end of the amount's box, and ends at 192. The parent
    // therefore has to be at least 54 + 192 + 8 = 254 wide to hold the line.
    UiElements::Label("IncomePerSecond", rate, "income_per_second", 20, {0, 0.5f}, {84, 26}, {150, 0},
                      TextAnchor::MiddleLeft);

    CoinGains(root);
    return info;
}
