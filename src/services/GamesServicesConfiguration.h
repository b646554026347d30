/*
 * Gathers the fixed values for the games services: the saved game's name, its read and conflict
 * settings, and the achievement and leaderboard identifiers.
 */
#pragma once
#include "platform/GamesServicesSdk.h"

// Identifiers and settings of the games services, supplied with the build.
struct GamesServicesConfiguration {
    static constexpr const char* kCloudSaveName = "BlockMergeSave";
    static constexpr DataSource kDataSource = DataSource::ReadCacheOrNetwork;
    // GamesService starts with UseLongestPlaytime, so this value counts only once it is assigned
    // to conflictStrategy.
    static constexpr ConflictResolutionStrategy kConflictStrategy = ConflictResolutionStrategy::UseMostRecentlySaved;

    static constexpr const char* kAchievementFirstOpen = "achievement_first_open";
    static constexpr const char* kLeaderboardMobSpawner = "leaderboard_mob_spawner";
    static constexpr const char* kLeaderboardMobMerger = "leaderboard_mob_merger";
};
