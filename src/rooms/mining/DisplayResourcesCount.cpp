/*
 * Keeps a counter's text in step with the wallet by polling, and hands deposits to floating
 * labels. Awake gathers the labels, Start gives them and the icon the resource's sprite and draws
 * the first amount, and Update rewrites the text only on a change. InvokeIncome leaves the count
 * alone, as that follows from the wallet.
 */
#include "rooms/mining/DisplayResourcesCount.h"

#include "core/LargeNumber.h"
#include "core/RuntimeDB.h"
#include "economy/DisplayIncome.h"
#include "platform/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "rooms/mining/ResourcesDB.h"

void DisplayResourcesCount::Awake()
{
    DisplayIncomes.clear();
    if (!DisplayIncomesContainer) return;
    for (GameObject* child : DisplayIncomesContainer->children())
        if (auto* label = child->GetComponent<DisplayIncome>()) DisplayIncomes.emplace_back(label);
}

void DisplayResourcesCount::Start()
{
    const std::string sprite = ResourcesDB::Instance() ? ResourcesDB::Instance()->GetResourceSprite(resourceType) : "";
    if (Image) Image->sprite = sprite;
    for (const auto& label : DisplayIncomes)
        if (label) label->Init(sprite);
    Update();
}

// Looked up through the record, never kept: whoever holds the record may replace it.
const SmartValue<double>* DisplayResourcesCount::value() const
{
    return RuntimeDB::localUser ? RuntimeDB::localUser->miningCurrency.GetUserResource(resourceType) : nullptr;
}

void DisplayResourcesCount::Update()
{
    const SmartValue<double>* amount = value();
    const double shown = amount ? amount->Value() : 0;
    // Formatting is the costly part; the amount changes a few times a second at most.
    if (!CountText || (hasShown_ && shown == shown_)) return;
    CountText->text = LargeNumber::ToString(shown);
    shown_ = shown;
    // shown_ starts at 0, so without this flag an amount of 0 would look already drawn and the
    // text would not be set.
    hasShown_ = true;
}

void DisplayResourcesCount::InvokeIncome(double count)
{
    // The first free label in child order takes the deposit, and the return keeps the others from
    // showing it too.
    for (const auto& label : DisplayIncomes)
        if (label && label->isFree) {
            label->Enable(count);
            return;
        }
}
