/*
 * Extends the board fixture for tests about goals: it publishes an achievement catalogue before a
 * test body runs, and adds shortcuts to find components by object name and to read gems and
 * rewards.
 */
#pragma once
#include "board/BoardFixture.h"
#include "goals/MapAchievementsDatabase.h"
#include "platform/ui/Button.h"

#include <functional>
#include <string>

// The main room with the real achievement catalogue published as start-up does.
class GoalsTest : public BoardTest {
protected:
    GoalsTest()
    {
        auto map = MapAchievementsDatabase::LoadFromFile((TestAssets() / "map_achivements.json").string())->Copy();
        // A copy's lists by type are empty until this call, so it comes before publishing.
        map->CacheAchievements();
        MapAchievementsDatabase::SetInstance(map);
    }
    // Gives null when no object has the name.
    template <class T> T* Component(const std::string& name)
    {
        GameObject* object = g().Find(name);
        return object ? object->GetComponent<T>() : nullptr;
    }
    Button& ButtonNamed(const std::string& name)
    {
        auto* button = Component<Button>(name);
        if (!button) throw std::invalid_argument("no button " + name);
        return *button;
    }
    static double Gems() { return user().currency.Gems.Value(); }
    static bool Rewarded(int index)
    {
        bool rewarded = false;
        return progress().Achievements.HaveAchievement(index, rewarded) && rewarded;
    }
};
