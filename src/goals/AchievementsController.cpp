/*
 * Keeps the nodes of the achievements map in step with the player's record. Start collects the
 * elements of the placeholders into mapElements, which the later lookups and redraws work from.
 * UnlockAllPlaceholders redraws the map; it runs at Start, on each opening and, while the
 * component is enabled, on each unlock.
 */
#include "goals/AchievementsController.h"

#include "core/RuntimeDB.h"
#include "core/records/Achievements.h"
#include "core/records/User.h"
#include "goals/AchievementDescription.h"
#include "goals/AchievementMapElement.h"
#include "goals/AchievementMapPlaceholder.h"
#include "platform/ui/Button.h"

void AchievementsController::Start()
{
    // Emptied first so that a repeated Start does not list elements twice. Placeholders without an
    // element are left out and so are not redrawn.
    mapElements.clear();
    for (const auto& placeholder : Placeholders) {
        if (!placeholder || !placeholder->AchievementMapElement) continue;
        placeholder->AchievementMapElement->Init(*placeholder);
        mapElements.emplace_back(placeholder->AchievementMapElement.get());
    }
    UnlockAllPlaceholders(0);
    // The close button needs the description panel alone, so the handler captures that and not the
    // controller.
    Ref<AchievementDescription> panel = _AchievementDescription;
    if (descriptionCloseButton)
        descriptionCloseButton->SetOnlyListener([panel] {
            if (panel) panel->Close();
        });
}

void AchievementsController::OnEnable()
{
    Ref<AchievementsController> self(this);
    unlocks_ = Achievements::onAchievementUnlock.Subscribe([self](int index) {
        if (self) self->UnlockAllPlaceholders(index);
    });
}

void AchievementsController::OnDisable()
{
    unlocks_.Unsubscribe();
}

void AchievementsController::Open()
{
    CanvasController::Open();
    // Catches up with unlocks that came while the component was disabled and had no subscription.
    UnlockAllPlaceholders(0);
}

void AchievementsController::Close()
{
    // The description goes through its own Close, which also clears a pending advert and switches
    // its claims on again.
    if (_AchievementDescription && _AchievementDescription->isEnabled) _AchievementDescription->Close();
    CanvasController::Close();
}

// Returns the first element with this index, or null, which callers must test.
AchievementMapElement* AchievementsController::ElementOf(int index) const
{
    for (const auto& element : mapElements)
        if (element && element->AchievementElement.index == index) return element.get();
    return nullptr;
}

// Redraws every node with its outgoing lines, then also lets each held node colour its line to the
// element of the given index. If no element has that index, as may be the case for the 0 passed by
// Start and Open, just this second part is dropped. Without a player nothing changes.
void AchievementsController::UnlockAllPlaceholders(int index)
{
    if (!RuntimeDB::localUser) return;
    AchievementMapElement* refreshed = ElementOf(index);
    for (const auto& element : mapElements) {
        if (!element) continue;
        const int own = element->AchievementElement.index;
        ConnectPlaceholders(own);
        bool rewarded = false;
        if (refreshed && RuntimeDB::localUser->userProgress.Achievements.HaveAchievement(own, rewarded))
            element->Connect(*refreshed);
    }
}

void AchievementsController::ConnectPlaceholders(int index)
{
    AchievementMapElement* source = ElementOf(index);
    if (!source) return;
    // Target indexes that have no element on the map are dropped here, so a node whose targets are
    // all missing is treated like one without targets.
    std::vector<AchievementMapElement*> targets;
    for (int target : source->AchievementElement.unlocksAccessTo)
        for (const auto& element : mapElements)
            if (element && element->AchievementElement.index == target) targets.push_back(element.get());
    // A node without targets still shows its own state.
    if (targets.empty()) source->Connect(*source);
    // Each call colours one line and sets the source's own state again, which gives the same
    // result however often it runs.
    for (AchievementMapElement* target : targets) source->Connect(*target);
}
