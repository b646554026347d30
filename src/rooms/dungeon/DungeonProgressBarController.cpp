/*
 * Draws the chapter strip from the family members given to SetCollection. UpdateInfo fills a slot
 * per member and adds up the unlocked ones, which the slider then turns into how many are left;
 * the title comes from the first member's family.
 */
#include "rooms/dungeon/DungeonProgressBarController.h"

#include "board/MobSO.h"
#include "core/EnumExtensions.h"
#include "core/Utf8.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rooms/dungeon/DungeonProgressElement.h"
#include "ui/LocalizationService.h"

void DungeonProgressBarController::SetCollection(std::vector<const MobSO*> members)
{
    activeMobTypeCollection = std::move(members);
    UpdateInfo();
    // An empty family hides the slots but leaves the last title standing.
    if (!ChapterNameText || activeMobTypeCollection.empty()) return;
    const std::string title = LocalizationService::GetTranslate(ACTIVE_CHAPTER_TITLE) + ": " +
                              LocalizationService::FamilyName(activeMobTypeCollection.front()->MobType);
    ChapterNameText->text = Utf8::ToUpper(title);
}

void DungeonProgressBarController::UpdateInfo()
{
    int unlockedCount = 0;
    for (size_t i = 0; i < ProgressElements.size(); ++i) {
        DungeonProgressElement* slot = ProgressElements[i].get();
        if (!slot) continue;
        const bool used = i < activeMobTypeCollection.size() && activeMobTypeCollection[i];
        slot->gameObject().SetActive(used);
        if (!used) continue;
        int unlocked = 0;
        slot->Init(*activeMobTypeCollection[i], unlocked);
        unlockedCount += unlocked;
    }
    if (!progressSlider) return;
    progressSlider->interactable = false;
    progressSlider->minValue = 0;
    progressSlider->maxValue = static_cast<float>(activeMobTypeCollection.size());
    // With 5 members of which 2 are unlocked the slider stands at 3. The value is set without
    // notifying, so no listener takes it for player input.
    progressSlider->SetValueWithoutNotify(static_cast<float>(activeMobTypeCollection.size()) -
                                          static_cast<float>(unlockedCount));
}
