/*
 * Checks the JSON layer at its edges: text to value, value to text, and file to value. The Try
 * functions return false and can fill an error string, while ReadFile throws a JsonError, and the
 * file test holds both to the same wording.
 */
#include "platform/JsonValue.h"

#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {
TEST(JsonTest, ParsingKeepsKeyOrderThroughDump)
{
    // The keys are out of alphabetical order and the text has no spaces, so equality with the dump
    // proves both key order and compact output.
    const std::string text = R"({"zeta":1,"alpha":{"b":[1,2.5,"x"],"a":null},"mid":true})";
    JsonValue value;
    ASSERT_TRUE(Json::TryParse(text, value));
    EXPECT_EQ(Json::Dump(value), text);
}

TEST(JsonTest, BadTextFailsWithAReasonAndLeavesTheTargetAlone)
{
    for (const char* text : {"", "{", R"({"a":})", "nul", "[1,]", R"("unterminated)", "{} trailing"}) {
        JsonValue value = {{"kept", 1}};
        std::string error;
        EXPECT_FALSE(Json::TryParse(text, value, &error)) << text;
        EXPECT_EQ(value, JsonValue({{"kept", 1}})) << text;
        EXPECT_NE(error.find("parse error"), std::string::npos) << error;
        EXPECT_NE(error.find("column"), std::string::npos) << error;
        EXPECT_NE(error.front(), '[') << error;
    }
    JsonValue value;
    EXPECT_FALSE(Json::TryParse("{", value)); // no error text wanted
}

TEST(JsonTest, ReadingFilesNamesTheFileInEveryError)
{
    TempFolder temp;
    std::ofstream(temp / "good.json") << R"({"mobs":[{"_id":"SlimeFirst"}]})";
    std::ofstream(temp / "bad.json") << R"({"mobs":[)";
    // A directory exists but has no text to read, so a check for existence alone would not catch
    // it.
    std::filesystem::create_directory(temp / "folder.json");

    JsonValue value;
    std::string error;
    ASSERT_TRUE(Json::TryReadFile(temp / "good.json", value, &error)) << error;
    EXPECT_EQ(value["mobs"][0]["_id"], "SlimeFirst");

    for (const char* name : {"bad.json", "missing.json", "folder.json"}) {
        const auto file = temp / name;
        EXPECT_FALSE(Json::TryReadFile(file, value, &error)) << name;
        EXPECT_NE(error.find(file.string()), std::string::npos) << error;
        try {
            Json::ReadFile(file);
            ADD_FAILURE() << "read " << name;
        } catch (const JsonError& e) {
            // error still holds the text from TryReadFile for this same file.
            EXPECT_EQ(e.what(), error);
        }
    }
    Json::TryReadFile(temp / "bad.json", value, &error);
    EXPECT_NE(error.find("not valid JSON"), std::string::npos) << error;
    Json::TryReadFile(temp / "missing.json", value, &error);
    EXPECT_NE(error.find("No such file"), std::string::npos) << error;
}

TEST(JsonTest, DumpReplacesInvalidUtf8InsteadOfThrowing)
{
    // The literal is split because a hex escape takes in every hex digit that follows, and the "e"
    // of "est" is one.
    const JsonValue value = {{"userName", std::string("Gu\xff"
                                                      "est")}};
    std::string text;
    ASSERT_NO_THROW(text = Json::Dump(value));
    // EF BF BD is U+FFFD, the replacement character, in UTF-8; it takes the place of the one bad
    // byte.
    EXPECT_EQ(text, "{\"userName\":\"Gu\xEF\xBF\xBD"
                    "est\"}");
}
} // namespace
