/*
 * Pins the enum names that mob ids are joined from: lookups are case-sensitive, and a value
 * without a name gives an empty text.
 */
#include "core/EnumExtensions.h"

#include <gtest/gtest.h>

#include <string>

TEST(EnumExtensions, NamesBuildMobIdsAndUnknownValuesHaveNone)
{
    EXPECT_EQ(std::string(EnumExtensions::GetName(MobType::Slime)) +
                  std::string(EnumExtensions::GetName(MobTier::First)),
              "SlimeFirst");
    EXPECT_EQ(EnumExtensions::GetName(TASK_TYPE::COLLECT__EXP), "COLLECT__EXP");
    EXPECT_EQ(EnumExtensions::Parse<MobType>("Stray"), MobType::Stray);
    EXPECT_EQ(EnumExtensions::Parse<MobType>("stray"), std::nullopt);
    // LastType is a declared value, so it counts as defined, while 10 matches none.
    EXPECT_TRUE(EnumExtensions::IsDefined(MobType::LastType));
    EXPECT_FALSE(EnumExtensions::IsDefined(static_cast<MobType>(10)));
    EXPECT_EQ(EnumExtensions::GetName(static_cast<PotionType>(42)), "");
}
