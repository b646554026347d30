/*
 * Runs Utf8::ToUpper and Utf8::IsValid over small tables of inputs and expected results; a row
 * that fails prints its input text.
 */
#include "core/Utf8.h"

#include <gtest/gtest.h>

namespace {
TEST(Utf8Test, ToUpperRaisesLatinAndCyrillicLettersAndKeepsEverythingElse)
{
    // In the "a\xff" row the stray byte passes through while the letters around it are still
    // raised. The literal is split because "\xffb" would be read as one longer hex escape.
    const std::pair<std::string, std::string> cases[] = {
        {"Chapter: Zombie", "CHAPTER: ZOMBIE"},
        {"Глава: Zombie", "ГЛАВА: ZOMBIE"},
        {"ёжик щука ѐѓ", "ЁЖИК ЩУКА ЀЃ"},
        {"ÄÖ ß 1-2 ✓", "ÄÖ ß 1-2 ✓"}, // beyond the two alphabets: as it is
        {std::string("a\xff") + "b", std::string("A\xff") + "B"},
        {"", ""},
    };
    for (const auto& [text, upper] : cases) EXPECT_EQ(Utf8::ToUpper(text), upper) << text;
}

TEST(Utf8Test, IsValidRefusesBytesThatAreNoCharacter)
{
    const std::pair<std::string, bool> cases[] = {
        {"", true},
        {"Глава ✓ \xF0\x9F\x98\x80", true},
        {"a\xff", false},
        {"\xC0\xAF", false},     // overlong
        {"\xED\xA0\x80", false}, // surrogate
        {"\xE2\x9C", false},     // cut short at the end
    };
    for (const auto& [text, valid] : cases) EXPECT_EQ(Utf8::IsValid(text), valid) << text;
}
} // namespace
