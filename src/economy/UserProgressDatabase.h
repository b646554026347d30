#pragma once
#include "core/Catalogue.h"
#include "economy/OpenProgressByLevel.h"

#include <memory>
#include <string>
#include <vector>

struct UserProgress;

// The level table: row n holds the cell limits of player level n; levels past the table use the last row.
class UserProgressDatabase : public Catalogue<UserProgressDatabase> {
public:
    std::vector<OpenProgressByLevel> progressByLevels;

    // Throws CatalogueError naming the file and the row; an empty table is refused (no level would have limits).
    static std::shared_ptr<UserProgressDatabase> FromJsonText(const std::string& text, const std::string& source);

    // The row for a player level; null only for an empty table. Negative levels read row 0.
    const OpenProgressByLevel* GetProgressByLevel(int level) const;
    // Steps 1 and 2 of the cell-limit update: raises (never lowers) the three limits to the row of the player's
    // level. The caller raises onLevelUp and saves.
    void RaiseCellLimits(UserProgress& progress) const;
};
