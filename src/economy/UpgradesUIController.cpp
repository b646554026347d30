/*
 * Builds a row for each catalogue item the player has an entry for, files it into a sub-panel and
 * shows one sub-panel at a time. Start runs Init, which goes through the room types, lets AddRow
 * make the rows, wires the open buttons and ends on the main sub-panel. rows_ keeps every row
 * made, and Open refreshes them all from it. Rows of cell upgrades are also refreshed between
 * openings, by the level subscriptions AddRow stores.
 */
#include "economy/UpgradesUIController.h"

#include "board/GameManager.h"
#include "core/EnumExtensions.h"
#include "core/GameLogger.h"
#include "core/RuntimeDB.h"
#include "economy/UpgradeElement.h"
#include "economy/UpgradesDatabase.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

#include <string>

namespace {
// Picks the upgrades whose rows follow the player's level: AddRow subscribes just these to
// OnUserLevelChange.
bool IsCellUpgrade(UpgradeType type)
{
    return type == UpgradeType::BuyNewSpawnerCell || type == UpgradeType::BuyNewFightingCell ||
           type == UpgradeType::BuyNewMobCell || type == UpgradeType::IncreaseMaxMiningCellsCount;
}
} // namespace

void UpgradesUIController::Start()
{
    Init();
}

UpgradesUIController::UpgradePanel& UpgradesUIController::Panel(UpgradePanelType type)
{
    // The default branch covers Main and also a value outside the enum, so a caller gets a real
    // panel to refer to in either case.
    switch (type) {
    case UpgradePanelType::Fighting: return fightingPanel;
    case UpgradePanelType::Additional: return additionalPanel;
    default: return mainPanel;
    }
}

// Rows and subscriptions are appended and nothing is cleared first, so a second call would add
// every row again. Without a catalogue, template or player the buttons are still wired and the
// main sub-panel is still shown.
void UpgradesUIController::Init()
{
    const auto& catalogue = UpgradesDatabase::Instance();
    if (catalogue && upgradeElementTemplate && RuntimeDB::localUser) {
        for (const auto& room : EnumExtensions::Entries<UpgradeRoomType>())
            // Copied: building a row may query the catalogue again, which reuses the
            // shared list.
            for (const UpgradeSO* item : std::vector<const UpgradeSO*>(catalogue->GetUpgradesByRoomType(room.value)))
                AddRow(*item);
    } else {
        GameLogger::LogWarning("Upgrades panel: no catalogue, row template or "
                               "player record; no rows made");
    }

    Ref<UpgradesUIController> self(this);
    const std::array<std::pair<UpgradePanel*, UpgradePanelType>, 3> buttons{
        {{&mainPanel, UpgradePanelType::Main},
         {&fightingPanel, UpgradePanelType::Fighting},
         {&additionalPanel, UpgradePanelType::Additional}}};
    // The init-capture type = type copies the structured binding into the lambda, since C++17
    // cannot capture such a name directly.
    for (auto [panel, type] : buttons)
        if (panel->openButton)
            panel->openButton->SetOnlyListener([self, type = type] {
                if (self) self->SwitchPanel(type);
            });
    SwitchPanel(UpgradePanelType::Main);
}

void UpgradesUIController::AddRow(const UpgradeSO& item)
{
    // Init has already tested localUser, so it is dereferenced here without a check. All four keys
    // must match, as in the catalogue's own Find.
    if (!RuntimeDB::localUser->userProgress.Upgrades.Find(item.UpgradeType, item.MobType, item.PotionType,
                                                          item.UpgradeRoomType)) {
        // An older record or a changed catalogue: no entry to show or to level, so
        // no row.
        GameLogger::LogWarning("Upgrades panel: the player has no entry for " +
                               std::string(EnumExtensions::GetName(item.UpgradeType)) + " " +
                               std::string(EnumExtensions::GetName(item.MobType)) + "; row skipped");
        return;
    }
    UpgradePanel* panel = &mainPanel;
    bool listed = true;
    switch (item.UpgradeRoomType) {
    case UpgradeRoomType::Additional: panel = &additionalPanel; break;
    case UpgradeRoomType::Fighting: panel = &fightingPanel; break;
    case UpgradeRoomType::Main: break;
    default: listed = false; break; // Mining and Crafting sit in the main container, in no list
    }
    // A sub-panel without a container puts its rows on the controller's own object.
    GameObject* container = panel->container ? panel->container.get() : &gameObject();
    UpgradeElement& row = upgradeElementTemplate(*container, item);
    row.Init(item);
    // Rows that go into no sub-panel list are stored here too, so Open refreshes them like the
    // others.
    rows_.push_back(&row);
    if (listed) panel->upgrades.push_back(&row);
    if (IsCellUpgrade(item.UpgradeType)) {
        Ref<UpgradeElement> element(&row);
        levelSubscriptions_.push_back(GameManager::OnUserLevelChange.Subscribe([element] {
            if (element) element->ReInit();
        }));
    }
}

void UpgradesUIController::SwitchPanel(UpgradePanelType type)
{
    for (auto candidate : {UpgradePanelType::Main, UpgradePanelType::Fighting, UpgradePanelType::Additional}) {
        UpgradePanel& panel = Panel(candidate);
        if (!panel.panel) continue;
        // All three settings change together: with alpha 0 alone, a hidden sub-panel would still
        // catch clicks meant for the one shown.
        const bool shown = candidate == type;
        panel.panel->alpha = shown ? 1.0f : 0.0f;
        panel.panel->interactable = shown;
        panel.panel->blocksRaycasts = shown;
    }
}

void UpgradesUIController::Open()
{
    // Refreshed before the base class opens the panel, so it does not open on old levels or
    // prices.
    for (const auto& row : rows_)
        if (row) row->ReInit();
    CanvasController::Open();
}

void UpgradesUIController::Close()
{
    CanvasController::Close();
    // Done on closing, which is why Open needs no switch of its own.
    SwitchPanel(UpgradePanelType::Main);
}
