/*
 * Gathers string constants in one class without state or methods, so that callers name a key
 * instead of repeating its text. The constants are compile-time pointers to literals: they need no
 * object and no set-up, and can be read while other statics are still being initialised.
 */
#pragma once

// Text-table keys of the upgrade rows' titles and descriptions.
class UpgradesLocalizationConsts {
public:
    // The key's text, "tittle" included, has to equal the table's entry letter for letter, so a
    // change here goes together with the same change in the table.
    static constexpr const char* OFFLINE_GOLD_TITLE = "upgrade_offline_gold_tittle";
    static constexpr const char* OFFLINE_GOLD_DESCRIPTION = "upgrade_offline_gold_description";
    static constexpr const char* OFFLINE_GEMS_TITLE = "upgrade_offline_gems_tittle";
    static constexpr const char* OFFLINE_GEMS_DESCRIPTION = "upgrade_offline_gems_description";
    static constexpr const char* SPAWNER_CELLS = "upgrade_spawner_cells";
    static constexpr const char* SPAWNER_CELLS_COUNT_DESCRIPTION = "upgrade_spawner_cells_count_description";
    static constexpr const char* DAMAGE_CELLS = "upgrade_damage_cells";
    static constexpr const char* DUNGEON_CELLS_COUNT_DESCRIPTION = "upgrade_dungeon_cells_count_description";
    static constexpr const char* MOB_CELLS = "upgrade_mob_cells";
    static constexpr const char* MOB_CELLS_DESCRIPTION = "upgrade_mob_cells_description";
    static constexpr const char* MOB_INCOME_TITLE = "upgrade_mob_income_tittle";
    static constexpr const char* MOB_INCOME_DESCRIPTION = "upgrade_mob_income_description";
    static constexpr const char* MOB_DPS_TITLE = "upgrade_mob_dps_tittle";
    static constexpr const char* MOB_DPS_DESCRIPTION = "upgrade_mob_dps_description";
    static constexpr const char* MINING_CELLS = "upgrade_mining_cells";
    static constexpr const char* MINING_CELLS_COUNT_DESCRIPTION = "upgrade_mining_cells_count_description";
};
