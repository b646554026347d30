#include "core/records/UserLevel.h"

#include "core/GameLogger.h"

#include <cmath>
#include <limits>
#include <string>

void UserLevel::AddExp(double exp)
{
    // Experience never decreases, and one bad amount must not spoil the saved total for good.
    if (!std::isfinite(exp) || exp < 0) {
        GameLogger::LogWarning("Experience not added: " + std::to_string(exp));
        return;
    }
    // A stored level the experience does not reach (an older version's record) is kept: the gain
    // starts from that level's floor instead of taking the level back.
    const double floor = static_cast<double>(userLevel) * kExperiencePerLevel;
    if (userExperience < floor) userExperience = floor;
    userExperience += exp;
    UpdateLevel();
    onExpAdded.Raise();
}

void UserLevel::UpdateLevel()
{
    const double whole = std::trunc(userExperience);
    if (!(whole >= 0)) {
        userLevel = 0;
        return;
    }
    const double level = std::floor(whole / kExperiencePerLevel);
    constexpr double kMaxLevel = std::numeric_limits<int>::max();
    userLevel = level >= kMaxLevel ? std::numeric_limits<int>::max() : static_cast<int>(level);
}
