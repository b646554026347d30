// The greedy player who watches adverts: the boss advert and the currency offers, each as soon as its
// limits allow.
#include "app/simulation/GreedyPlayer.h"

#include "app/simulation/PlaySession.h"
#include "economy/CurrencyOffersController.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "rooms/dungeon/DungeonRoomController.h"
#include "scenes/templates/CurrencyOffersPanelTemplate.h"
#include <utility>

namespace {
constexpr double kLookSeconds = 15;
} // namespace

// Looks at the limits at most once per kLookSeconds of play. The next look is set before anything
// is tried, so a refused click waits too: a look at 40 seconds puts the next at 55. True means
// some advert's button took the click.
bool GreedyPlayer::WatchAdverts()
{
    if (!pace_.watchesAdverts || session_.Seconds() < nextAdvertLook_) return false;
    nextAdvertLook_ = session_.Seconds() + kLookSeconds;
    bool watched = false;
    const DungeonRoomController* room = DungeonRoomController::Instance.get();
    // Checked before changing rooms, so a look with nothing to gain costs no trip; a potion count
    // above zero also keeps the player away.
    if (room && room->bossAdvert.CheckNow().ready && room->BossAdvertDamage() > 0 &&
        room->DivideHealthPotionsCount() == 0) {
        GoTo(RoomType::Dungeon);
        if (session_.Shows("UseDivideHealthPotionByAdButton")) watched = Hand("click UseDivideHealthPotionByAdButton");
        DismissCovers();
        GoTo(RoomType::Main);
    }
    GameObject* panel = session_.engine().FindObjectByName(CurrencyOffersPanelTemplate::kName, true);
    const CurrencyOffersController* offers = panel ? panel->GetComponent<CurrencyOffersController>() : nullptr;
    if (!offers) return watched;
    for (const auto& [limit, button] :
         {std::pair{&offers->coinsAdvert, "_getCoinsAdButton"}, std::pair{&offers->gemsAdvert, "_getGemsAdButton"}}) {
        // Each offer opens the panel anew, since the panel is dismissed at the end of a pass; an
        // unready limit does not open it.
        if (!limit->CheckNow().ready || !Hand("click CurrencyOffersButton")) continue;
        if (session_.Shows(button) && Hand(std::string("click ") + button)) watched = true;
        DismissCovers(); // the advert, watched to its end
        DismissCovers(); // the panel
    }
    return watched;
}
