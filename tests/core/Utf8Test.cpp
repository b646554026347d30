#include "core/Utf8.h"

#include <gtest/gtest.h>

namespace {
TEST(Utf8Test, ToUpperRaisesLatinAndCyrillicLettersAndKeepsEverythingElse)
{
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
} // namespace
