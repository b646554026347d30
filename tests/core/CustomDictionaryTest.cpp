/*
 * Checks that the pair list of a CustomDictionary becomes a map only while its keys are unique,
 * whereas Find searches the list itself and copes with repeats.
 */
#include "core/CustomDictionary.h"

#include <gtest/gtest.h>

#include <string>

TEST(CustomDictionary, ConvertsPairsToAMap)
{
    CustomDictionary<std::string, int> table;
    table.dictionary = {{"coins", 1}, {"gems", 2}};
    const auto map = table.ReturnOrdinaryDictionary();
    EXPECT_EQ(map.size(), 2u);
    EXPECT_EQ(map.at("gems"), 2);
}

TEST(CustomDictionary, ARepeatedKeyConvertsOnlyByRaisingButLookupFindsTheFirst)
{
    CustomDictionary<std::string, int> table;
    table.dictionary = {{"coins", 1}, {"gems", 2}, {"coins", 3}};
    // Neither 1 nor 3 wins for "coins": the whole conversion throws.
    EXPECT_THROW(table.ReturnOrdinaryDictionary(), DuplicateKeyError);
    ASSERT_NE(table.Find("coins"), nullptr);
    EXPECT_EQ(*table.Find("coins"), 1);
    EXPECT_EQ(table.Find("wood"), nullptr);
}
