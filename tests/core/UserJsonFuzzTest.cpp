/*
 * Damages the JSON text of a late-game record in random ways and demands that UserJson::Read still
 * returns a record that can be written and read back unchanged. Mutate makes each text, either by
 * editing the parsed tree with values from Junk or by cutting and overwriting the raw text. The
 * single random generator is passed through all the helpers, so an added or removed draw changes
 * every later case.
 */
#include "core/FixedLocalTime.h"
#include "core/LateGameUser.h"
#include "core/UserJson.h"
#include "platform/JsonValue.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Includes the quotes, because it is searched for in dumped text, where the string from Junk
// appears quoted. The two spellings must stay in step.
constexpr const char* kDeepMarker = "\"@deep@\"";

// Deep(3, '[', ']') gives "[[[]]]".
std::string Deep(size_t depth, char open, char close)
{
    return std::string(depth, open) + std::string(depth, close);
}

// Every node of the tree, so that a mutation can pick any of them.
void CollectNodes(JsonValue& node, std::vector<JsonValue*>& out)
{
    // The root goes in too, so an edit can replace the whole document.
    out.push_back(&node);
    if (node.is_structured())
        for (auto& child : node) CollectNodes(child, out);
}

// The numbers sit around type limits: 2147483648 and -2147483649 are one step outside 32-bit int,
// 18446744073709551616 is one above the 64-bit unsigned maximum, and 1e308 fits a double but not a
// float.
JsonValue Junk(std::mt19937_64& rng)
{
    static const char* kJunk[] = {"null",
                                  "\"x\"",
                                  "[]",
                                  "{}",
                                  "true",
                                  "-1",
                                  "0",
                                  "2147483648",
                                  "-2147483649",
                                  "1e308",
                                  "-1e308",
                                  "18446744073709551616",
                                  "123456789012345678901234567890",
                                  "1.5",
                                  "[null, {\"_value\": []}]",
                                  "{\"_value\":{\"_value\":1}}",
                                  "\"\\u0000\\ud83d\\ude00\""};
    // One more outcome than the table has entries; the extra one asks for deep nesting. It is only
    // a marker here, since CollectNodes recurses once per level and a tree that deep could exhaust
    // the stack.
    const size_t pick = rng() % (std::size(kJunk) + 1);
    if (pick == std::size(kJunk)) return "@deep@";
    return JsonValue::parse(kJunk[pick]);
}

std::string Mutate(const JsonValue& base, const std::string& baseText, std::mt19937_64& rng)
{
    switch (rng() % 5) {
    case 0: { // a value of the wrong type, out of range, or nested very deep
        JsonValue copy = base;
        for (int edits = 1 + static_cast<int>(rng() % 4); edits > 0; --edits) {
            std::vector<JsonValue*> nodes; // again after each edit: a replaced node takes its children with it
            CollectNodes(copy, nodes);
            *nodes[rng() % nodes.size()] = Junk(rng);
        }
        std::string text = copy.dump();
        // Only the first marker is expanded; others remain as plain strings. Of the four bracket
        // pairings only '[' with ']' is valid JSON, so the rest test the syntax errors.
        if (const size_t at = text.find(kDeepMarker); at != std::string::npos)
            text.replace(at, std::string(kDeepMarker).size(),
                         Deep(20000, rng() % 2 ? '[' : '{', rng() % 2 ? ']' : '}'));
        return text;
    }
    case 1: // cut short
        // The length is from 0 to size - 1, so the text is always shorter and may be empty.
        return baseText.substr(0, rng() % baseText.size());
    case 2: { // bytes overwritten
        std::string text = baseText;
        for (int n = 1 + static_cast<int>(rng() % 8); n > 0; --n)
            text[rng() % text.size()] = static_cast<char>(rng() % 256);
        return text;
    }
    case 3: { // a stretch removed
        const size_t from = rng() % baseText.size();
        // Removes 1 to 200 bytes. The min keeps the start within the text, as substr throws beyond
        // it: with size 1000, from 990 and a draw of 50, 1041 becomes 1000 and the tail is empty.
        return baseText.substr(0, from) + baseText.substr(std::min(baseText.size(), from + 1 + rng() % 200));
    }
    default: { // deep nesting dropped in anywhere
        std::string text = baseText;
        text.insert(rng() % text.size(), Deep(50000, '[', ']'));
        return text;
    }
    }
}

TEST(UserJsonFuzz, MutatedTextsAlwaysGiveAUsableRecord)
{
    FixedLocalTime clock;
    const std::string baseText = UserJson::Write(LateGameUser());
    const JsonValue base = JsonValue::parse(baseText);
    // The fixed seed lets a failing case number be repeated.
    std::mt19937_64 rng(20240309);
    int readable = 0;
    for (int i = 0; i < 300; ++i) {
        const std::string text = Mutate(base, baseText, rng);
        JsonReadReport report;
        User user;
        ASSERT_NO_THROW(user = UserJson::Read(text, report)) << "case " << i;
        if (report.Readable()) ++readable;
        // Usable: it writes, and what it writes reads back as the same record.
        std::string again;
        ASSERT_NO_THROW(again = UserJson::Write(user)) << "case " << i;
        JsonReadReport second;
        ASSERT_EQ(UserJson::Read(again, second), user) << "case " << i;
        ASSERT_TRUE(second.Readable() && second.mismatchedMembers.empty()) << "case " << i;
    }
    // About a fifth of the 300 cases, some 60, are tree edits, and most of those should still
    // parse.
    EXPECT_GT(readable, 50); // the wrong-type cases must actually reach the reader
}

} // namespace
