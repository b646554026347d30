/*
 * Builds the panel's buttons from the resource catalogue when it wakes, then points them at
 * whichever mining cell opens the panel.
 */
#include "rooms/mining/ChangeResourceController.h"

#include "core/EnumExtensions.h"
#include "platform/SceneSingleton.h"
#include "rooms/mining/ResourceButton.h"
#include "rooms/mining/ResourcesDB.h"

void ChangeResourceController::Awake()
{
    CanvasController::Awake();
    // A duplicate panel leaves here, before it builds entries of its own.
    if (!RegisterSceneSingleton(Instance, this, DuplicateRemoval::Object)) return;
    const auto& catalogue = ResourcesDB::Instance();
    if (!catalogue || !ResourceButton_pf || !ButtonsContainer) return;
    for (const ResourceElement& element : catalogue->ResourceElements) {
        ResourceButton& entry = ResourceButton_pf(*ButtonsContainer);
        entry.SetType(element.resourceType);
        resourceButtons.emplace_back(&entry);
    }
}

void ChangeResourceController::Initialize(CellController& cell)
{
    // The element is found again by the entry's type; an entry whose type the catalogue lacks
    // keeps its previous setup.
    for (const auto& entry : resourceButtons) {
        if (!entry) continue;
        if (const ResourceElement* element = ResourcesDB::Find(entry->type)) entry->SetCell(*element, cell);
    }
}

void ChangeResourceController::CloseResourcePanel()
{
    Close();
}
