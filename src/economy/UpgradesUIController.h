#pragma once
#include "platform/Event.h"
#include "platform/Ref.h"
#include "ui/CanvasController.h"

#include <array>
#include <functional>
#include <vector>

class CanvasGroup;
class GameObject;
class UpgradeElement;
class UpgradeSO;

// The upgrades panel: one row per catalogue item, filed into three sub-panels, of which one shows at a
// time. The panel always reopens on the main sub-panel.
class UpgradesUIController : public CanvasController {
public:
    enum class UpgradePanelType { Main = 0, Fighting = 1, Additional = 2 };

    struct UpgradePanel {
        Ref<GameObject> container; // where its rows are made
        Ref<CanvasGroup> panel;    // fades the sub-panel in and out
        Ref<Button> openButton;    // shows it
        std::vector<Ref<UpgradeElement>> upgrades;
    };

    // Makes one row object for an item inside a container; Init sets it up afterwards.
    using RowTemplate = std::function<UpgradeElement&(GameObject& container, const UpgradeSO& item)>;

    UpgradePanel mainPanel;
    UpgradePanel fightingPanel;
    UpgradePanel additionalPanel;
    RowTemplate upgradeElementTemplate;

    void Init();
    void SwitchPanel(UpgradePanelType type);
    // Every row shows the record as it is now: levels and cells also change behind the panel's back (the
    // tutorial's grants, a level gained while it was shut), and a price shown is the price charged.
    void Open() override;
    void Close() override;

    UpgradePanel& Panel(UpgradePanelType type);
    // Every row made, in the order made (rows of Mining and Crafting items belong to no sub-panel list).
    const std::vector<Ref<UpgradeElement>>& rows() const { return rows_; }

protected:
    void Start() override;

private:
    void AddRow(const UpgradeSO& item);

    std::vector<Ref<UpgradeElement>> rows_;
    std::vector<Subscription> levelSubscriptions_;
};
