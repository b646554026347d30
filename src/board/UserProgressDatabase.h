#pragma once
#include "board/OpenProgressByLevel.h"
#include "core/Catalogue.h"

#include <memory>
#include <string>
#include <vector>

struct UserProgress;

// The level table: row n holds the cell limits of player level n; levels past the table use the last row.
// Past the table's cells the level still pays: each level from `levelBonus.fromLevel` on adds a share to
// the spawners' income, up to `levelBonus.most`.
class UserProgressDatabase : public Catalogue<UserProgressDatabase> {
public:
    struct LevelBonus {
        int fromLevel = 12;
        double incomePerLevel = 0;
        double most = 0;
    };

    std::vector<OpenProgressByLevel> progressByLevels;
    LevelBonus levelBonus; // none in a table without the "levelBonus" key

    // Throws CatalogueError naming the file and the row; an empty table is refused (no level would have limits).
    static std::shared_ptr<UserProgressDatabase> FromJsonText(const std::string& text, const std::string& source);

    // The row for a player level; null only for an empty table. Negative levels read row 0.
    const OpenProgressByLevel* GetProgressByLevel(int level) const;
    // Steps 1 and 2 of the cell-limit update: raises (never lowers) the three limits to the row of the player's
    // level. The caller raises onLevelUp and saves.
    void RaiseCellLimits(UserProgress& progress) const;
    // The spawners' income factor at a player level: 1 below levelBonus.fromLevel.
    double IncomeFactor(int level) const;
};
