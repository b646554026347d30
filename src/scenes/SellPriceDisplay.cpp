/*
 * Shows two prices by the sell cell: one polled from the current drag in each Update, the other
 * started by the sale event. ShowSale sets the text and a countdown, and Update runs that down to
 * move, fade and finally hide it.
 */
#include "scenes/SellPriceDisplay.h"

#include "board/CellController.h"
#include "board/InputController.h"
#include "board/MobsDatabase.h"
#include "board/SellCellController.h"
#include "core/LargeNumber.h"
#include "core/records/MobReference.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Text.h"
#include "scenes/world/WorldAnchor.h"
#include "ui/ReducedMotion.h"

#include <algorithm>

void SellPriceDisplay::Start()
{
    // Read once before any animation, because Update moves this offset and ShowSale needs the
    // original to return to.
    if (soldAnchor) soldRestingY_ = soldAnchor->offset.y;
    if (soldText) soldText->gameObject().SetActive(false);
    if (priceText) priceText->gameObject().SetActive(false);
    Ref<SellPriceDisplay> self(this);
    sold_ = SellCellController::OnMobSold.Subscribe([self](double price) {
        if (self) self->ShowSale(price);
    });
}

void SellPriceDisplay::Update()
{
    if (priceText) {
        const CellController* held = input && input->dragInfo.nowDragging ? input->dragInfo.cell.get() : nullptr;
        const MobSO* kind = held ? MobsDatabase::GetMob(MobReference(held->RecordMobId())) : nullptr;
        priceText->gameObject().SetActive(kind != nullptr);
        if (kind) priceText->text = "+" + LargeNumber::ToString(CellController::SellPrice(*kind));
    }
    if (soldLeft_ <= 0 || !soldText) return;
    soldLeft_ -= Time::deltaTime();
    // Halfway, with 0.6 of 1.2 s left, done is 0.5: the alpha is 1 - 0.25 = 0.75 and the text is
    // 24 pixels up. Squaring keeps it readable early on.
    const float done = static_cast<float>(std::clamp(1 - soldLeft_ / kSoldSeconds, 0.0, 1.0));
    soldText->color.a = 1 - done * done;
    if (soldAnchor && !ReducedMotion::On()) soldAnchor->offset.y = soldRestingY_ - kRisePixels * done;
    if (soldLeft_ <= 0) soldText->gameObject().SetActive(false);
}

void SellPriceDisplay::ShowSale(double price)
{
    if (!soldText || price <= 0) return;
    soldText->text = "+" + LargeNumber::ToString(price);
    soldText->color.a = 1;
    // A sale during an earlier rise replaces its text and starts again from the resting place.
    if (soldAnchor) soldAnchor->offset.y = soldRestingY_;
    soldText->gameObject().SetActive(true);
    soldLeft_ = kSoldSeconds;
}
