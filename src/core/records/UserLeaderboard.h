/*
 * Keeps two saved counters, for spawned and merged mobs, both 0 in a fresh record.
 */
#pragma once

// The scores of the two leaderboards.
struct UserLeaderboard {
    int spawnedMobs = 0;
    int mergedMobs = 0;

    template <class Self, class V> static void Visit(Self& self, V& v)
    {
        v("spawnedMobs", self.spawnedMobs);
        v("mergedMobs", self.mergedMobs);
    }
    bool operator==(const UserLeaderboard&) const = default;
};
