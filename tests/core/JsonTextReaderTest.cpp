/*
 * Holds the JSON reader to the grammar by running it beside the library behind JsonValue: both get
 * the same text and must reach the same verdict or the same value. Accepts() turns the reader's
 * syntax exceptions into a yes or no, so hand-picked, very deep and randomly damaged texts share
 * one check. The writer is tested through the reader, since escaped text has to come back as the
 * string it was made from.
 */
#include "core/JsonTextReader.h"

#include "core/JsonTextWriter.h"
#include "core/Utf8.h"
#include "platform/JsonValue.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// Whether the reader takes the whole text as one JSON value.
bool Accepts(std::string_view text)
{
    // SkipValue() ends after one value, so ExpectEnd() is what turns down a trailing second object
    // as in "{} {}". Other exception types pass through and fail the test.
    try {
        JsonTextReader reader(text);
        reader.SkipValue();
        reader.ExpectEnd();
        return true;
    } catch (const JsonSyntaxError&) {
        return false;
    }
}

bool LibraryAccepts(const std::string& text)
{
    return JsonValue::accept(text);
}

TEST(JsonTextReader, AcceptsExactlyTheJsonGrammar)
{
    // In the plain literals C++ itself resolves \t and \xff, so a real tab and real bytes reach
    // the reader. In the raw literals the backslash survives, and the reader has to judge the
    // escape.
    const std::pair<const char*, bool> texts[] = {
        {"{}", true},
        {" [ 1 , -0 , 0.5e-3 , 1E+2 , true , false , null , \"a\" , {} , [] ] ", true},
        {R"({"a":{"b":[{"c":"\u00e9\ud83d\ude00\n\"\\\/"}]}})", true},
        {"", false},
        {"   ", false},
        {"[1,]", false},
        {"{\"a\":1,}", false},
        {"[,1]", false},
        {"{\"a\" 1}", false},
        {"{1:2}", false},
        {"01", false},
        {"1.", false},
        {".5", false},
        {"-", false},
        {"+1", false},
        {"1e", false},
        {"NaN", false},
        {"Infinity", false},
        {"tru", false},
        {"nul", false},
        {"\"unterminated", false},
        {"\"tab\there\"", false},
        {R"("\x")", false},
        {R"("\u12")", false},
        {R"("\ud800")", false},
        {R"("\udc00")", false},
        {R"("\ud800\u0041")", false},
        {"\"\xff\"", false},
        {"\"\xc0\xaf\"", false},     // an overlong '/'
        {"\"\xed\xa0\x80\"", false}, // a surrogate written as UTF-8
        {"\"\xe2\x82\xac\"", true},  // the euro sign
        {"{} {}", false},
        {"[1] x", false},
    };
    for (const auto& [text, valid] : texts) {
        EXPECT_EQ(Accepts(text), valid) << text;
        EXPECT_EQ(LibraryAccepts(text), valid) << "the library disagrees on " << text;
    }
}

TEST(JsonTextReader, SkipsNestingOfAnyDepth)
{
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    EXPECT_TRUE(Accepts(deep));
    // One bracket short, the outermost array is still open when the text ends.
    EXPECT_FALSE(Accepts(deep.substr(0, deep.size() - 1)));
    std::string objects;
    for (int i = 0; i < 100000; ++i) objects += "{\"a\":";
    objects += "1" + std::string(100000, '}');
    EXPECT_TRUE(Accepts(objects));
}

TEST(JsonTextReader, ReadsNumbersLikeTheLibraryAndKeepsOverflowApart)
{
    const char* texts[] = {
        "0",      "-0",        "12",  "-9223372036854775808",   "9223372036854775807",           "9223372036854775808",
        "1e-400", "-2.5e-320", "0.1", "1.7976931348623157e308", "123456789012345678901234567890"};
    for (const char* text : texts) {
        JsonTextReader reader(text);
        const JsonTextReader::Number number = reader.ReadNumber();
        const JsonValue library = JsonValue::parse(text);
        EXPECT_FALSE(number.outOfRange) << text;
        // The library keeps 9223372036854775808 as an unsigned integer, one above INT64_MAX, and
        // the 30-digit number as a floating-point value; the reader must call neither an integer.
        const bool fitsInt64 =
            library.is_number_integer() && (!library.is_number_unsigned() || library.get<uint64_t>() <= INT64_MAX);
        EXPECT_EQ(number.isInteger, fitsInt64) << text;
        EXPECT_EQ(number.real, library.get<double>()) << text;
    }
    // Too large for a double, which the reader reports through a flag instead of an exception.
    // Underflow is different: 1e-400 above is in range and reads as zero.
    JsonTextReader overflow("-1e400");
    EXPECT_TRUE(overflow.ReadNumber().outOfRange);
}

// Texts near valid JSON, cut and scrambled: the reader and the library agree on every one of them.
TEST(JsonTextReader, AgreesWithTheLibraryOnMutatedTexts)
{
    const std::string base =
        R"({"a":[1,-2.5e3,true,null,{"b":"x\u00e9\"y"}],"c":{"d":[],"e":{}},"f":"\ud83d\ude00","g":0.125})";
    const char pieces[] = {'{', '}', '[', ']', ',', ':', '"', '\\', 'e', '-', '.', '0', '9', 'u', ' ', 'n', '\x01'};
    // The fixed seed gives the same 20000 texts on each run, so a failure can be repeated.
    std::mt19937 rng(7);
    for (int i = 0; i < 20000; ++i) {
        std::string text = base;
        for (int edits = 1 + static_cast<int>(rng() % 3); edits > 0; --edits) {
            const size_t at = rng() % text.size();
            switch (rng() % 3) {
            case 0: text[at] = pieces[rng() % sizeof pieces]; break;
            case 1: text.erase(at, 1 + rng() % 3); break;
            default: text.insert(at, 1, pieces[rng() % sizeof pieces]);
            }
            // The next edit takes a position modulo the length, which must not be zero.
            if (text.empty()) text = "x";
        }
        ASSERT_EQ(Accepts(text), LibraryAccepts(text)) << text;
    }
}

// Whatever bytes a string holds, the text is ASCII, parses, and gives back the string (bad bytes as U+FFFD).
TEST(JsonTextWriter, EscapesAnyBytesIntoTextTheReaderGivesBack)
{
    std::mt19937 rng(11);
    for (int i = 0; i < 2000; ++i) {
        std::string value;
        for (int n = static_cast<int>(rng() % 12); n > 0; --n) {
            switch (rng() % 4) {
            // A lone byte of 128 or more is usually broken UTF-8, but neighbours can happen to
            // form a valid sequence, so validity is asked of the finished string below.
            case 0: value += static_cast<char>(rng() % 256); break;
            case 1: value += "\xd0\x98"; break;         // И
            case 2: value += "\xf0\x9f\x98\x80"; break; // 😀
            default: value += static_cast<char>(rng() % 32);
            }
        }
        std::string text;
        JsonTextWriter writer(text);
        writer.String(value);
        // As a signed char, a byte above 127 would be negative and slip under the limit.
        for (unsigned char c : text) ASSERT_LT(c, 128);
        std::string back;
        JsonTextReader reader(text);
        ASSERT_NO_THROW(reader.ReadString(back)) << text;
        EXPECT_EQ(JsonValue::parse(text).get<std::string>(), back) << text;
        if (Utf8::IsValid(value)) {
            EXPECT_EQ(back, value) << text;
        }
    }
}

} // namespace
