#pragma once
#include <string>

class GameObject;
class UpgradeElement;
class UpgradeSO;

// One row of the upgrades panel, named "UpgradeElement:<UpgradeType>:<MobType>": the picture, the title
// with the description and the level bar, and at the right the level and the price on a buy plate that
// greys out when the row cannot buy. The whole row is its button, so a script's
// "click UpgradeElement:BuyNewMobCell:None" buys. Rows stack downwards in their container in the order
// they are made.
class UpgradeElementTemplate {
public:
    static constexpr float kRowWidth = 504;
    static constexpr float kRowHeight = 60;
    static constexpr float kRowGap = 4;

    static UpgradeElement& Build(GameObject& container, const UpgradeSO& item);
    static std::string RowName(const UpgradeSO& item);
    // The art's sprite for a picture name of the upgrade catalogue ("SlimeFirst", "upgrade_income", ...).
    static std::string ArtSprite(const std::string& catalogueName);
};
