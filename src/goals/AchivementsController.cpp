/*
 * Runs the achievements map: it binds elements to their nodes and repaints lines and locks when
 * something may have changed. Start fills mapElements, which the other methods search by index,
 * and does a first repaint. Opening the canvas repaints again, as does an unlock while the
 * component is enabled.
 */
#include "goals/AchivementsController.h"

#include "core/RuntimeDB.h"
#include "core/records/Achivements.h"
#include "core/records/User.h"
#include "goals/AchivementDescription.h"
#include "goals/AchivementMapElement.h"
#include "goals/AchivementMapPlaceholder.h"
#include "platform/ui/Button.h"

void AchivementsController::Start()
{
    // Emptied first, so that running Start again does not list nodes twice.
    mapElements.clear();
    for (const auto& placeholder : Placeholders) {
        if (!placeholder || !placeholder->AchivementMapElement) continue;
        // Init must come before the repaint, because an element forwards Connect to the node set
        // here.
        placeholder->AchivementMapElement->Init(*placeholder);
        mapElements.emplace_back(placeholder->AchivementMapElement.get());
    }
    UnlockAllPlaceholders(0);
    Ref<AchivementDescription> panel = _AchivementDescription;
    if (descriptionCloseButton)
        descriptionCloseButton->SetOnlyListener([panel] {
            if (panel) panel->Close();
        });
}

void AchivementsController::OnEnable()
{
    Ref<AchivementsController> self(this);
    unlocks_ = Achivements::onAchivementUnlock.Subscribe([self](int index) {
        if (self) self->UnlockAllPlaceholders(index);
    });
}

void AchivementsController::OnDisable()
{
    // Ends the subscription made in OnEnable, so a disabled map does not react to unlocks.
    unlocks_.Unsubscribe();
}

void AchivementsController::Open()
{
    CanvasController::Open();
    UnlockAllPlaceholders(0);
}

void AchivementsController::Close()
{
    // The description goes first: left marked as enabled, it would ignore the next node's Open.
    if (_AchivementDescription && _AchivementDescription->isEnabled) _AchivementDescription->Close();
    CanvasController::Close();
}

AchivementMapElement* AchivementsController::ElementOf(int index) const
{
    for (const auto& element : mapElements)
        if (element && element->AchivementElement.index == index) return element.get();
    return nullptr;
}

// Repaints every listed node, whatever the index. The index merely selects a node whose incoming
// lines from held nodes are painted once more; if it matches none, as 0 may, that extra step is
// skipped.
void AchivementsController::UnlockAllPlaceholders(int index)
{
    if (!RuntimeDB::localUser) return;
    AchivementMapElement* refreshed = ElementOf(index);
    for (const auto& element : mapElements) {
        if (!element) continue;
        const int own = element->AchivementElement.index;
        ConnectPlaceholders(own);
        bool rewarded = false;
        if (refreshed && RuntimeDB::localUser->userProgress.Achivements.HaveAchivement(own, rewarded))
            element->Connect(*refreshed);
    }
}

void AchivementsController::ConnectPlaceholders(int index)
{
    AchivementMapElement* source = ElementOf(index);
    if (!source) return;
    // Targets that are not on the map are dropped. For a node that unlocks 2 and 3, with only 2 on
    // the map, one line is painted.
    std::vector<AchivementMapElement*> targets;
    for (int target : source->AchivementElement.unlocksAccessTo)
        for (const auto& element : mapElements)
            if (element && element->AchivementElement.index == target) targets.push_back(element.get());
    // A node without targets still shows its own state.
    if (targets.empty()) source->Connect(*source);
    for (AchivementMapElement* target : targets) source->Connect(*target);
}
