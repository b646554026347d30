/*
 * Loads the level table from JSON and answers questions by player level. FromJsonText checks every
 * field through CatalogueReader and returns a database only when all of them pass.
 * GetProgressByLevel then clamps a level to a row and RaiseCellLimits works from that row, while
 * IncomeFactor uses levelBonus alone.
 */
#include "board/UserProgressDatabase.h"

#include "core/CatalogueReader.h"
#include "core/records/UserProgress.h"

#include <algorithm>
#include <utility>

std::shared_ptr<UserProgressDatabase> UserProgressDatabase::FromJsonText(const std::string& text,
                                                                         const std::string& source)
{
    CatalogueReader reader(source);
    auto root = reader.Parse(text);
    const auto& rows = reader.Array(root, "progressByLevels", "top level");
    if (rows.empty()) reader.Fail("progressByLevels", "the level table needs at least one row");
    auto database = std::make_shared<UserProgressDatabase>();
    for (size_t i = 0; i < rows.size(); ++i) {
        std::string entry = "progressByLevels[" + std::to_string(i) + "]";
        OpenProgressByLevel row;
        row.levelToOpen = reader.Int(rows[i], "levelToOpen", entry);
        row.spawnerCells = reader.Int(rows[i], "spawnerCells", entry);
        row.mobCells = reader.Int(rows[i], "mobCells", entry);
        row.fightCells = reader.Int(rows[i], "fightCells", entry);
        row.miningCells = reader.Int(rows[i], "miningCells", entry);
        if (std::min({row.spawnerCells, row.mobCells, row.fightCells, row.miningCells}) < 0)
            reader.Fail(entry, "cell counts must not be negative");
        database->progressByLevels.push_back(row);
    }
    // The key is optional, but once present it needs all three fields. Left out, the default
    // `most` of 0 keeps IncomeFactor at 1.
    if (root.contains("levelBonus")) {
        const auto& bonus = root.at("levelBonus");
        database->levelBonus.fromLevel = reader.Int(bonus, "fromLevel", "levelBonus");
        database->levelBonus.incomePerLevel = reader.NonNegative(bonus, "incomePerLevel", "levelBonus");
        database->levelBonus.most = reader.NonNegative(bonus, "most", "levelBonus");
    }
    return database;
}

const OpenProgressByLevel* UserProgressDatabase::GetProgressByLevel(int level) const
{
    if (progressByLevels.empty()) return nullptr;
    // The level is the row's position; levelToOpen is not compared. With 10 rows, level 25 reads
    // row 9. The clamp to 0 must come before the cast, or -1 would become a huge size_t and pick
    // the last row.
    size_t row = std::min(static_cast<size_t>(std::max(level, 0)), progressByLevels.size() - 1);
    return &progressByLevels[row];
}

void UserProgressDatabase::RaiseCellLimits(UserProgress& progress) const
{
    const OpenProgressByLevel* row = GetProgressByLevel(progress.Level.userLevel);
    if (!row) return;
    // Taking the larger value keeps a limit that is already above the row: 12 stays 12 when the
    // row says 10.
    progress.CanUnlockedMobsCells = std::max(progress.CanUnlockedMobsCells, row->mobCells);
    progress.CanUnlockedSpawnerCells = std::max(progress.CanUnlockedSpawnerCells, row->spawnerCells);
    progress.CanUnlockedFightingCells = std::max(progress.CanUnlockedFightingCells, row->fightCells);
}

double UserProgressDatabase::IncomeFactor(int level) const
{
    // The + 1 makes fromLevel itself count. With fromLevel 12 and 0.05 per level, level 14 counts
    // 3 levels and gives 1.15, or 1.1 if `most` is 0.1; level 11 counts 0.
    const int levels = std::max(level - levelBonus.fromLevel + 1, 0);
    return 1 + std::min(levelBonus.most, levelBonus.incomePerLevel * levels);
}
