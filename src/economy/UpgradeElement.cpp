/*
 * Draws one row of upgrades and carries out its purchase. Init copies the catalogue item, finds
 * the player's entry for it and paints pictures, texts and level; CheckIfCanUpgrade then paints
 * over parts of that when the row is locked, finished or held back by the player level. A button
 * press runs the same check again, takes the coins, raises the entry, applies the side effects,
 * saves and goes back through Init. _upgradeActiveLevel points at the entry in the player's own
 * progress, so a write through it changes that progress and not a copy.
 */
#include "economy/UpgradeElement.h"

#include "board/GameManager.h"
#include "board/MobSO.h"
#include "board/MobsDatabase.h"
#include "board/SpawnerIncome.h"
#include "board/UserProgressDatabase.h"
#include "core/GameLogger.h"
#include "core/LargeNumber.h"
#include "core/RuntimeDB.h"
#include "core/SaturatingInt.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "ui/LocalizationService.h"

#include <algorithm>
#include <string>

namespace {
void SetText(const Ref<Text>& label, const std::string& text)
{
    if (label) label->text = text;
}

// The row's fixed words in the player's language; the English literal when the table has no text for them.
std::string Say(const char* key, const char* english)
{
    const auto& table = LocalizationService::ActiveLanguageTranslates;
    const std::string* text = table ? table->Find(key) : nullptr;
    return text && !text->empty() ? *text : english;
}

void Show(const Ref<Image>& image, bool shown)
{
    if (image) image->gameObject().SetActive(shown);
}

// How many cells of a kind a row of the level table allows; -1 for other kinds.
int RowLimit(UpgradeType type, const OpenProgressByLevel& row)
{
    // The -1 is below any cell count, so LevelAllowingMore can never pick a row for a kind that is
    // not a cell.
    switch (type) {
    case UpgradeType::BuyNewSpawnerCell: return row.spawnerCells;
    case UpgradeType::BuyNewFightingCell: return row.fightCells;
    case UpgradeType::BuyNewMobCell: return row.mobCells;
    case UpgradeType::IncreaseMaxMiningCellsCount: return row.miningCells;
    default: return -1;
    }
}

// The first player level above the current one whose row allows more than `cells`; 0 when none does.
int LevelAllowingMore(UpgradeType type, const UserProgress& progress, size_t cells)
{
    const auto& table = UserProgressDatabase::Instance();
    if (!table) return 0;
    const int rows = static_cast<int>(table->progressByLevels.size());
    // The player level is the row index. With 4 cells at level 3, and rows 4 and 5 allowing 4 and
    // 6, the result is 5. The signed cast matters: compared as unsigned, a limit of -1 would count
    // as huge.
    for (int level = SaturatingInt::Add(progress.Level.userLevel, 1); level < rows; ++level)
        if (RowLimit(type, table->progressByLevels[level]) > static_cast<long long>(cells)) return level;
    return 0;
}

// Cells the player owns of a cell kind and how many the player level allows;
// false for other kinds.
bool CellCountAndLimit(UpgradeType type, const UserProgress& progress, size_t& cells, int& limit)
{
    // On false, cells and limit keep what the caller put in them.
    switch (type) {
    case UpgradeType::BuyNewSpawnerCell:
        cells = progress.SpawnerCells.size();
        limit = progress.CanUnlockedSpawnerCells;
        return true;
    case UpgradeType::BuyNewFightingCell:
        cells = progress.FightCells.size();
        limit = progress.CanUnlockedFightingCells;
        return true;
    case UpgradeType::BuyNewMobCell:
        cells = progress.MobCells.size();
        limit = progress.CanUnlockedMobsCells;
        return true;
    case UpgradeType::IncreaseMaxMiningCellsCount: {
        // The mining room keeps no limit in the record: the level table's row is the allowance.
        cells = progress.MiningCells.size();
        const auto& table = UserProgressDatabase::Instance();
        const OpenProgressByLevel* row = table ? table->GetProgressByLevel(progress.Level.userLevel) : nullptr;
        // Without a table or a row the allowance is 0, so the check cells < limit fails and buying
        // stays shut.
        limit = row ? row->miningCells : 0;
        return true;
    }
    default: return false;
    }
}
} // namespace

bool UpgradeElement::FamilyNotReached() const
{
    // Families are ordered by their enum number. Rows without a family are never locked, and
    // neither is any row while there is no active mob to compare with.
    const MobType family = _upgrade.MobType;
    if (family == MobType::None || family == MobType::LastType) return false;
    const auto& catalogue = MobsDatabase::Instance();
    const MobSO* spawn = catalogue ? catalogue->GetActiveMob() : nullptr;
    return spawn && static_cast<int32_t>(family) > static_cast<int32_t>(spawn->MobType);
}

// Comparing with the state last drawn means a redraw on a change only, not on every update; the
// check inside ReInit stores the new state and so ends the difference.
void UpgradeElement::Update()
{
    // A chapter won opens the next family's rows while the panel stands.
    if (_upgradeActiveLevel && FamilyNotReached() != shownLocked_) ReInit();
}

bool UpgradeElement::Init(const UpgradeSO& item)
{
    // ReInit and SetButtonAction pass _upgrade itself, and the address test avoids assigning the
    // item to itself.
    if (&item != &_upgrade) _upgrade = item;
    _upgradeActiveLevel = _upgrade.GetUpgradeReference();
    if (!_upgradeActiveLevel) {
        GameLogger::LogWarning("Upgrade row without a player entry: " + _upgrade.upgradeName);
        return false;
    }
    ShowPictures();
    ShowTexts();
    ShowLevel();
    if (_button) {
        // Init runs again after each purchase, so the row must keep a single listener; one more
        // per Init would make one press buy several levels.
        Ref<UpgradeElement> self(this);
        _button->SetOnlyListener([self] {
            if (self) self->SetButtonAction();
        });
    }
    // The level is what counts: the value is read from the table again, so an entry carrying
    // another value for its level is corrected here.
    _upgradeActiveLevel->value = LevelRow(_upgradeActiveLevel->level).value;
    bool canUpgrade = false;
    UpgradeType upgradeType = UpgradeType::None;
    // Both results are dropped; the call is made for the button state and texts it sets. It has to
    // follow ShowTexts and ShowLevel, which would otherwise write over the locked, maximum and
    // level-needed texts.
    CheckIfCanUpgrade(canUpgrade, upgradeType);
    return true;
}

bool UpgradeElement::ReInit()
{
    return Init(_upgrade);
}

void UpgradeElement::ShowPictures()
{
    auto sprite = [this](const std::string& name) { return spriteFor ? spriteFor(name) : name; };
    const bool family = _upgrade.MobType != MobType::None;
    if (family) {
        if (_mobTitleImage) _mobTitleImage->sprite = sprite(_upgrade.upgradeSprite);
    } else if (_upgradeImage) {
        _upgradeImage->sprite = sprite(_upgrade.upgradeSprite);
    }
    // Shown and hidden are both set each time, since Init can give the row a different item and
    // the former picture would stay visible.
    Show(_upgradeImage, !family);
    if (_mobTitleContainer) _mobTitleContainer->SetActive(family);
    const bool additional = !_upgrade.additionalSprite.empty();
    if (_additionalImage && additional) _additionalImage->sprite = sprite(_upgrade.additionalSprite);
    Show(_additionalImage, additional);
}

void UpgradeElement::ShowTexts()
{
    std::string name;
    std::string description;
    if (!_upgrade.GetUpgradeNameAndDescription(name, description)) {
        name = _upgrade.upgradeName;
        description = _upgrade.upgradeDescription;
    }
    SetText(_titleName, name);
    SetText(_description, description);
}

void UpgradeElement::ShowLevel()
{
    // Levels count from 0 but are shown from 1: with 12 rows, level 0 reads "1 / 12" and level 11
    // reads "12 / 12", with the slider full.
    const int level = _upgradeActiveLevel->level;
    SetText(_currentLevel, Say(kLevelPrefixKey, kLevelPrefix) + std::to_string(SaturatingInt::Add(level, 1)));
    SetText(_upgradePrice, LargeNumber::ToString(LevelRow(level).upgradePrice));
    if (_progressSlider) {
        _progressSlider->maxValue = static_cast<float>(LevelCount());
        _progressSlider->SetValue(static_cast<float>(SaturatingInt::Add(level, 1)));
    }
    SetText(_maxUpgradesInfo, std::to_string(SaturatingInt::Add(level, 1)) + " / " + std::to_string(LevelCount()));
}

const Upgrade& UpgradeElement::LevelRow(int level) const
{
    // A static row, because a reference is returned. The empty case must leave before std::clamp,
    // whose upper bound would be -1, below its lower bound. With 4 rows, level 9 reads row 3 and
    // level -2 reads row 0.
    static const Upgrade kNoRow;
    if (_upgrade.Levels.empty()) return kNoRow;
    return _upgrade.Levels[std::clamp(level, 0, LevelCount() - 1)];
}

void UpgradeElement::CheckIfCanUpgrade(bool& canUpgrade, UpgradeType& upgradeType)
{
    // Both results are reset first, so each early return means "cannot buy, no cell".
    upgradeType = UpgradeType::None;
    canUpgrade = false;
    if (!_upgradeActiveLevel || !RuntimeDB::localUser) return;
    shownLocked_ = FamilyNotReached();
    // White undoes the silhouette tint once the family is reached.
    if (_mobTitleImage) _mobTitleImage->color = shownLocked_ ? kSilhouette : Color::White();
    if (shownLocked_) {
        // Something left to find: no name, no price, nothing to buy until the family is reached.
        if (_button) _button->interactable = false;
        SetText(_titleName, Say(kLockedTitleKey, kLockedTitle));
        SetText(_description, Say(kLockedDescriptionKey, kLockedDescription));
        SetText(_currentLevel, Say(kLockedKey, kLocked));
        SetText(_upgradePrice, "?");
        SetText(_maxUpgradesInfo, "");
        return;
    }
    const int level = _upgradeActiveLevel->level;
    // With 12 rows, level 10 can still rise (11 < 12) and level 11 cannot, which makes 11
    // purchases in all.
    const bool hasNextLevel = SaturatingInt::Add(level, 1) < LevelCount();
    canUpgrade = hasNextLevel;

    bool levelLimited = false;
    size_t cells = 0;
    int limit = 0;
    // Cell kinds need a next row and also room under the limit: 3 cells of 4 may buy, 4 of 4 may
    // not. Other kinds skip this block, so upgradeType stays None for them.
    if (CellCountAndLimit(_upgrade.UpgradeType, RuntimeDB::localUser->userProgress, cells, limit)) {
        if (static_cast<long long>(cells) < limit) {
            upgradeType = _upgrade.UpgradeType;
        } else {
            canUpgrade = false;
            levelLimited = true;
        }
    }

    if (_button) _button->interactable = canUpgrade;
    if (!canUpgrade) {
        // Written for both reasons a purchase is shut; the block below replaces these texts when
        // the player level is the cause and more rows remain.
        SetText(_upgradePrice, Say(kMaxPriceKey, kMaxPrice));
        SetText(_currentLevel, Say(kMaxLevelKey, kMaxLevel));
    }
    if (levelLimited && hasNextLevel) {
        // Only a level that would allow another cell is worth naming; past the table's last row the row is done.
        const int needed = LevelAllowingMore(_upgrade.UpgradeType, RuntimeDB::localUser->userProgress, cells);
        if (needed > 0) {
            // The price comes back in place of the maximum text, as the row can still be bought
            // later.
            SetText(_upgradePrice, LargeNumber::ToString(LevelRow(level).upgradePrice));
            std::string text = Say(kLevelNeededKey, kLevelNeeded);
            // The 3 is the length of "{0}": with needed at 7, "Needs lvl {0}" becomes "Needs lvl
            // 7". A translation without the mark is shown unchanged.
            if (const size_t at = text.find("{0}"); at != std::string::npos)
                text.replace(at, 3, std::to_string(needed));
            SetText(_currentLevel, text);
        } else if (!UserProgressDatabase::Instance()) {
            SetText(_upgradePrice, LargeNumber::ToString(LevelRow(level).upgradePrice));
            SetText(_currentLevel, Say(kLevelTooLowKey, kLevelTooLow));
        }
    }
}

void UpgradeElement::SetButtonAction()
{
    bool canUpgrade = false;
    UpgradeType cellType = UpgradeType::None;
    // Checked anew, since cells or level may have changed after the row was drawn. A true
    // canUpgrade also proves that the user, the entry and a next row exist, which the lines below
    // rely on.
    CheckIfCanUpgrade(canUpgrade, cellType);
    if (!canUpgrade) return;
    User& user = *RuntimeDB::localUser;
    // The price of going up stands on the current level's row, so it must be read before LevelUp.
    // A refused withdrawal leaves the entry as it was.
    if (!user.currency.WithdrawCoins(LevelRow(_upgradeActiveLevel->level).upgradePrice)) return;

    // The new value comes first: whoever hears of the level-up reads it.
    _upgradeActiveLevel->value = LevelRow(SaturatingInt::Add(_upgradeActiveLevel->level, 1)).value;
    _upgradeActiveLevel->LevelUp();
    // Uses the cell kind found before the purchase; asked again now, the check could answer None
    // because the last free place is taken.
    ApplyPurchaseEffects(cellType);
    RuntimeDB::SaveUser();
    // Comes after the effects so that the redrawn row counts cells and limits as they now stand.
    Init(_upgrade);
    if (_upgrade.UpgradeType == UpgradeType::IncreaseMaxSpawnerCellsIncome)
        SpawnerIncome::RecalculateIncomeFromSpawners(user.userProgress.Income);
}

void UpgradeElement::ApplyPurchaseEffects(UpgradeType cellType)
{
    if (cellType != UpgradeType::None && GameManager::Instance) GameManager::Instance->BuyNewCell(cellType);
    // The offline caps are copies of the entry's value, so this must run after SetButtonAction has
    // written the new one.
    auto& offline = RuntimeDB::localUser->userProgress.OfflineEarning;
    if (_upgrade.UpgradeType == UpgradeType::IncreaseMaxOfflineCoins)
        offline.maxCoinsAmount = _upgradeActiveLevel->value;
    else if (_upgrade.UpgradeType == UpgradeType::IncreaseMaxOfflineGems)
        offline.maxGemsAmount = _upgradeActiveLevel->value;
}
