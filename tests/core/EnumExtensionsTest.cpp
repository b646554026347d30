/*
 * Checks the lookups between enum values and text: display descriptions, plain names, and parsing
 * a name back to a value. What has no match gives an empty optional or an empty name instead of an
 * exception.
 */
#include "core/EnumExtensions.h"

#include <gtest/gtest.h>

#include <string>

TEST(EnumExtensions, GivesThePotionKindsTheirDisplayNames)
{
    const std::pair<PotionType, const char*> names[] = {
        {PotionType::EarningDouble, "x2 Coins multiplier"},   {PotionType::EarningSpeed, "x2 Coins Earning Speed"},
        {PotionType::DamageDouble, "x2 Mobs Damage"},         {PotionType::DamageSpeed, "x2 Mobs Attack Speed"},
        {PotionType::MiningDouble, "x2 Mining multiplier"},   {PotionType::MiningSpeed, "x2 Mining Speed"},
        {PotionType::DivideBossHealth, "Divide Boss Health"}, {PotionType::FastTimeForward, "Fast Forward 1 Hour"},
    };
    for (const auto& [type, name] : names) {
        EXPECT_EQ(EnumExtensions::GetDescription(type), name);
        // Both ways of asking have to agree, as the description is the text held in the attribute.
        EXPECT_EQ(EnumExtensions::GetAttribute<DescriptionAttribute>(type), DescriptionAttribute{name});
    }
    // A missing description is nullopt, whether one value lacks it or the value is of another
    // enum.
    EXPECT_EQ(EnumExtensions::GetDescription(PotionType::None), std::nullopt);
    EXPECT_EQ(EnumExtensions::GetAttribute<DescriptionAttribute>(MobType::Slime), std::nullopt);
}

TEST(EnumExtensions, NamesBuildMobIdsAndUnknownValuesHaveNone)
{
    EXPECT_EQ(std::string(EnumExtensions::GetName(MobType::Slime)) +
                  std::string(EnumExtensions::GetName(MobTier::First)),
              "SlimeFirst");
    // Names are the exact identifiers, double underscore included, and parsing is case-sensitive.
    EXPECT_EQ(EnumExtensions::GetName(TASK_TYPE::COLLECT__EXP), "COLLECT__EXP");
    EXPECT_EQ(EnumExtensions::Parse<MobType>("Stray"), MobType::Stray);
    EXPECT_EQ(EnumExtensions::Parse<MobType>("stray"), std::nullopt);
    EXPECT_TRUE(EnumExtensions::IsDefined(MobType::LastType));
    // A cast can produce a number without a member; 10 lies just past Stray, the ninth family.
    EXPECT_FALSE(EnumExtensions::IsDefined(static_cast<MobType>(10)));
    EXPECT_EQ(EnumExtensions::GetName(static_cast<PotionType>(42)), "");
}
