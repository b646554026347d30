#pragma once
#include "core/Enums.h"
#include "economy/UpgradeSO.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

#include <functional>
#include <string>

class Button;
class GameObject;
class Image;
class Slider;
class Text;
struct Upgrade;

// One row of the upgrades panel: shows a catalogue item with the player's level of it and buys the next
// level. Cell upgrades are also capped by the cell limits of the player level.
class UpgradeElement : public Component {
public:
    // The English texts, shown as they are when the text table lacks their key.
    static constexpr const char* kMaxPrice = "max.";
    static constexpr const char* kMaxLevel = "Lvl. MAX";
    static constexpr const char* kLevelTooLow = "Your lvl too low";
    static constexpr const char* kLevelPrefix = "Lvl.";
    static constexpr const char* kLevelNeeded = "Needs lvl {0}"; // {0}: the first level that allows another cell
    static constexpr const char* kMaxPriceKey = "upgrade_price_max";
    static constexpr const char* kMaxLevelKey = "upgrade_level_max";
    static constexpr const char* kLevelTooLowKey = "upgrade_level_too_low";
    static constexpr const char* kLevelPrefixKey = "upgrade_level_prefix";
    static constexpr const char* kLevelNeededKey = "upgrade_level_needed";
    // A family the player has not reached: its rows hide their name and price.
    static constexpr const char* kLocked = "Locked";
    static constexpr const char* kLockedTitle = "???";
    static constexpr const char* kLockedDescription = "Reach this family in the dungeon to open it";
    static constexpr const char* kLockedKey = "upgrade_locked";
    static constexpr const char* kLockedTitleKey = "upgrade_locked_title";
    static constexpr const char* kLockedDescriptionKey = "upgrade_locked_description";
    static constexpr Color kSilhouette = Color::Rgb(20, 20, 28);

    Ref<Button> _button;
    Ref<Image> _upgradeImage;
    Ref<Image> _additionalImage;
    Ref<Image> _mobTitleImage;
    Ref<GameObject> _mobTitleContainer;
    Ref<Image> _currencyImage;
    Ref<Text> _titleName;
    Ref<Text> _currentLevel;
    Ref<Text> _maxUpgradesInfo;
    Ref<Text> _description;
    Ref<Text> _upgradePrice;
    Ref<Slider> _progressSlider;
    // The art's sprite id for a catalogue picture name; names are used as they are when unset.
    std::function<std::string(const std::string&)> spriteFor;

    // Sets the row up for `item` and brings the player's entry value into line with the item's table.
    // An item whose keys no entry of the player has leaves the row as it was (and false).
    bool Init(const UpgradeSO& item);
    bool ReInit();
    // Whether the button may buy; upgradeType names the cell kind a purchase will add, else None.
    // Also sets the button state and, when buying is not possible, the texts that say why.
    void CheckIfCanUpgrade(bool& canUpgrade, UpgradeType& upgradeType);
    // The purchase, run by the button.
    void SetButtonAction();

    const UpgradeSO& upgrade() const { return _upgrade; }
    // The row's family comes after the spawn kind's: not reached yet.
    bool FamilyNotReached() const;

    Upgrade* upgradeActiveLevel() const { return _upgradeActiveLevel; }

protected:
    void Update() override;

private:
    // The row of the level table for the entry's level; a level outside the table reads its nearest end.
    const Upgrade& LevelRow(int level) const;
    int LevelCount() const { return static_cast<int>(_upgrade.Levels.size()); }
    void ShowPictures();
    void ShowTexts();
    void ShowLevel();
    void ApplyPurchaseEffects(UpgradeType cellType);

    UpgradeSO _upgrade;
    Upgrade* _upgradeActiveLevel = nullptr;
    bool shownLocked_ = false;
};
