/*
 * Checks the text form of the player record both ways: what Write produces, and what Read makes of
 * good, edited and broken text. Round-trip tests write a record, read it back and compare. Tests
 * of odd input change the fresh record's JSON tree through FreshTextWith and read the result. Read
 * returns a User even for bad text and fills a JsonReadReport with the paths of null and mistyped
 * members; a member it cannot read keeps its fresh value.
 */
#include "core/UserJson.h"

#include "core/FixedLocalTime.h"
#include "core/LateGameUser.h"
#include "core/records/User.h"
#include "platform/JsonValue.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

namespace {

// A file that cannot be opened gives an empty string, which the caller asserts against. Trailing
// line ends are cut because Write's text has none and the comparison is exact.
std::string GoldenFreshText()
{
    std::ifstream in(std::string(BLOCKMERGE_SOURCE_DIR) + "/tests/core/golden/fresh_user.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    return s;
}

class UserJsonTest : public ::testing::Test {
protected:
    FixedLocalTime clock;

    // The fresh record's text with one edit made to its JSON tree.
    static std::string FreshTextWith(const std::function<void(JsonValue&)>& edit)
    {
        JsonValue root = JsonValue::parse(UserJson::Write(User{}));
        edit(root);
        // A number beyond the double range cannot be built in the tree: "@1e400@" stands for it.
        std::string text = root.dump();
        // The marker is nine characters with its quotes, so replacing all nine leaves a bare
        // number.
        for (size_t at; (at = text.find("\"@1e400@\"")) != std::string::npos;) text.replace(at, 9, "1e400");
        return text;
    }
};

TEST_F(UserJsonTest, FreshRecordTextIsTheGoldenText)
{
    const std::string golden = GoldenFreshText();
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(UserJson::Write(User{}), golden);
}

TEST_F(UserJsonTest, RecordsReadBackMemberForMember)
{
    for (const User& user : {User{}, LateGameUser()}) {
        JsonReadReport report;
        const User read = UserJson::Read(UserJson::Write(user), report);
        EXPECT_TRUE(report.Readable());
        EXPECT_TRUE(report.nullMembers.empty());
        EXPECT_TRUE(report.mismatchedMembers.empty());
        EXPECT_EQ(read, user);
        EXPECT_EQ(UserJson::Write(read), UserJson::Write(user));
    }
}

TEST_F(UserJsonTest, TextIsAsciiWithEveryOtherCharacterEscaped)
{
    const std::string text = UserJson::Write(LateGameUser());
    // The unsigned type matters: as a signed char, a byte above 127 would be negative and pass the
    // check.
    for (unsigned char c : text) ASSERT_LT(c, 128) << "byte " << int(c);
    // The raw string holds literal backslashes. The last character lies above U+FFFF, so it takes
    // two escapes: 0x1F600 less 0x10000 is 0xF600, which splits into d83d and de00.
    EXPECT_NE(text.find(R"("userName":"Steve \u0418\u0433\u0440\u043e\u043a \ud83d\ude00")"), std::string::npos);
    EXPECT_NE(text.find(R"(Spawn or collect \"things\"\tnumber)"), std::string::npos);
    EXPECT_EQ(text.find('\n'), std::string::npos);

    User broken;
    // Neither byte can occur in UTF-8; each one becomes its own U+FFFD and the text around them is
    // kept.
    broken.userName = "bad \xff\xfe name";
    const std::string brokenText = UserJson::Write(broken);
    EXPECT_NE(brokenText.find(R"("userName":"bad \ufffd\ufffd name")"), std::string::npos);
}

TEST_F(UserJsonTest, NumbersReadBackToTheSameBits)
{
    // These include the smallest subnormal, the smallest normal and the largest double, and a
    // negative zero. Bits are compared because == holds -0.0 and 0.0 equal.
    const double doubles[] = {0.1,       1.0 / 3, 4.9e-324, 2.2250738585072014e-308, DBL_MAX, -0.0, 123456789.123456789,
                              -7.25e-100};
    // 16777217 is 2^24 + 1, which a float cannot hold: the literal is already rounded to 16777216,
    // and that is what must come back.
    const float floats[] = {0.1f, 1.0f / 3, FLT_TRUE_MIN, FLT_MIN, FLT_MAX, 16777217.0f, -2.5e-30f};
    for (double d : doubles) {
        User user;
        user.currency.Coins._value = d;
        EXPECT_EQ(std::bit_cast<uint64_t>(UserJson::Read(UserJson::Write(user)).currency.Coins._value),
                  std::bit_cast<uint64_t>(d))
            << d;
    }
    for (float f : floats) {
        User user;
        user.userProgress.MiningInfo.delayBetweenTick = f;
        EXPECT_EQ(
            std::bit_cast<uint32_t>(UserJson::Read(UserJson::Write(user)).userProgress.MiningInfo.delayBetweenTick),
            std::bit_cast<uint32_t>(f))
            << f;
    }
}

TEST_F(UserJsonTest, InfinityIsWrittenAsTheLargestAmountAndNaNAsNoValue)
{
    // JSON has no infinity or NaN. An infinity is clamped to the largest finite value of the
    // member's own type, sign kept; a NaN becomes null, so reading it gives the fresh 1 gem and a
    // null entry in the report.
    User user;
    user.currency.Coins._value = std::numeric_limits<double>::infinity();
    user.currency.Gems._value = std::numeric_limits<double>::quiet_NaN();
    user.userProgress.UserBuffs.earningSpeedMultiplier = -std::numeric_limits<float>::infinity();
    const std::string text = UserJson::Write(user);
    EXPECT_NE(text.find(R"("Gems":{"_value":null})"), std::string::npos);

    JsonReadReport report;
    const User read = UserJson::Read(text, report);
    EXPECT_EQ(read.currency.Coins._value, DBL_MAX);
    EXPECT_EQ(read.currency.Gems._value, 1);
    EXPECT_TRUE(report.IsNull("currency.Gems._value"));
    EXPECT_EQ(read.userProgress.UserBuffs.earningSpeedMultiplier, -FLT_MAX);
}

// One edit to the fresh record's tree and the check on what is read from it; the first member
// names the case in failure messages.
struct ReadCase {
    const char* what;
    std::function<void(JsonValue&)> edit;
    std::function<void(const User&, const JsonReadReport&)> check;
};

TEST_F(UserJsonTest, ReadsByKeyAndFallsBackToFreshValues)
{
    const ReadCase cases[] = {
        {"a missing key keeps the fresh value", [](JsonValue& j) { j["currency"].erase("Gems"); },
         [](const User& u, const JsonReadReport& r) {
             EXPECT_EQ(u.currency.Gems._value, 1);
             EXPECT_TRUE(r.nullMembers.empty() && r.mismatchedMembers.empty());
         }},
        {"unknown keys are skipped",
         [](JsonValue& j) {
             j["futureFeature"] = {{"a", 1}};
             j["userProgress"]["Level"]["prestige"] = 4;
             // A known key changed beside the unknown ones shows that they do not stop the rest
             // from being read.
             j["userName"] = "Alex";
         },
         [](const User& u, const JsonReadReport& r) {
             EXPECT_EQ(u.userName, "Alex");
             EXPECT_TRUE(r.mismatchedMembers.empty());
         }},
        {"a present list replaces the fresh list",
         [](JsonValue& j) {
             j["userProgress"]["TransitionCells"] = JsonValue::parse(R"([{"index":7,"Mob":{"_id":"ZombieFirst"}}])");
             j["userProgress"]["Upgrades"]["Upgrades"] = JsonValue::array();
         },
         [](const User& u, const JsonReadReport&) {
             ASSERT_EQ(u.userProgress.TransitionCells.size(), 1u);
             EXPECT_EQ(u.userProgress.TransitionCells[0].index, 7);
             EXPECT_EQ(u.userProgress.TransitionCells[0].Mob._id, "ZombieFirst");
             EXPECT_TRUE(u.userProgress.Upgrades.Upgrades.empty());
         }},
        {"integers serve for doubles", [](JsonValue& j) { j["userProgress"]["Level"]["userExperience"] = 5; },
         [](const User& u, const JsonReadReport&) { EXPECT_EQ(u.userProgress.Level.userExperience, 5.0); }},
        {"wrong types keep fresh values and are reported",
         [](JsonValue& j) {
             j["userProgress"]["Level"]["userLevel"] = "ten";
             j["userProgress"]["Income"]["gemsPerHour"] = 3.5;
             // One more than the largest 32-bit int, 2147483647: refused, not wrapped.
             j["userProgress"]["Leaderboard"]["spawnedMobs"] = 2147483648LL;
             j["currency"]["Coins"] = 5;
             j["Settings"]["sounds"] = 0;
             j["userProgress"]["MobCells"] = JsonValue::object();
             j["userProgress"]["CurrentMob"] = "SlimeSecond";
             j["userProgress"]["MiningInfo"]["delayBetweenTick"] = 1e300;
             // Becomes the bare number 1e400 in FreshTextWith. Being beyond the double range it
             // counts as a mismatch, while the text as a whole stays readable.
             j["userProgress"]["Level"]["userExperience"] = "@1e400@";
             j["VersionConfig"] = JsonValue::array();
         },
         [](const User& u, const JsonReadReport& r) {
             EXPECT_EQ(u, User{});
             for (const char* path :
                  {"userProgress.Level.userLevel", "userProgress.Income.gemsPerHour",
                   "userProgress.Leaderboard.spawnedMobs", "currency.Coins", "Settings.sounds", "userProgress.MobCells",
                   "userProgress.CurrentMob", "userProgress.MiningInfo.delayBetweenTick",
                   "userProgress.Level.userExperience", "VersionConfig"})
                 EXPECT_TRUE(r.IsMismatched(path)) << path;
         }},
        {"bad list entries are left out, the rest are kept",
         [](JsonValue& j) {
             // 1 and 2 are kept as the two kinds checked below. The string, the null and 99, which
             // is no kind, are dropped, and the report names them by their place in the text.
             j["userProgress"]["PotionsInfo"]["unlockedPotions"] = JsonValue::parse(R"([1, "x", null, 99, 2])");
             // Only the 3 is dropped, being no object. The entries with -1 and with no kind stay
             // as PotionType::None, so four entries give three potions.
             j["inventory"]["potions"] = JsonValue::parse(R"([{"PotionType":6}, 3, {"PotionType":-1}, {}])");
         },
         [](const User& u, const JsonReadReport& r) {
             EXPECT_EQ(u.userProgress.PotionsInfo.unlockedPotions,
                       (std::vector<PotionType>{PotionType::EarningSpeed, PotionType::DamageDouble}));
             EXPECT_TRUE(r.IsMismatched("userProgress.PotionsInfo.unlockedPotions[1]"));
             EXPECT_TRUE(r.IsNull("userProgress.PotionsInfo.unlockedPotions[2]"));
             EXPECT_TRUE(r.IsMismatched("userProgress.PotionsInfo.unlockedPotions[3]"));
             // A potion with a bad kind stays in the list with its member fresh: one entry per potion held.
             EXPECT_EQ(u.inventory.potions, (std::vector<Potion>{Potion(PotionType::DivideBossHealth),
                                                                 Potion(PotionType::None), Potion(PotionType::None)}));
             EXPECT_TRUE(r.IsMismatched("inventory.potions[1]"));
             // Paths count entries as the text does: this potion is entry 2 there but sits at
             // index 1 of the list read, because the 3 before it was dropped.
             EXPECT_TRUE(r.IsMismatched("inventory.potions[2].PotionType"));
         }},
        {"nulls keep fresh values and are reported",
         [](JsonValue& j) {
             j["userName"] = nullptr;
             j["userProgress"]["Upgrades"] = nullptr;
             j["userProgress"]["MiningCells"] = nullptr;
             j["currency"]["Coins"]["_value"] = nullptr;
         },
         [](const User& u, const JsonReadReport& r) {
             EXPECT_EQ(u, User{});
             // The order is not that of the edits above, where Coins came last: currency is
             // reported before userProgress.
             EXPECT_EQ(r.nullMembers, (std::vector<std::string>{"userName", "currency.Coins._value",
                                                                "userProgress.Upgrades", "userProgress.MiningCells"}));
         }},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new report for each case, since some checks expect empty or exact lists. Nulls and
        // mismatches do not make a text unreadable.
        JsonReadReport report;
        const User user = UserJson::Read(FreshTextWith(c.edit), report);
        EXPECT_TRUE(report.Readable());
        c.check(user, report);
    }
}

TEST_F(UserJsonTest, TextThatIsNotARecordGivesAFreshRecord)
{
    // Two ways to fail: text that does not parse, such as one with a second value after a complete
    // object, and valid JSON whose top value is no object.
    const std::pair<const char*, JsonReadReport::Status> texts[] = {
        {"", JsonReadReport::Status::NotJson},
        {"{\"userName\":\"Al", JsonReadReport::Status::NotJson},
        {"{\"userName\":\"Alex\"} {}", JsonReadReport::Status::NotJson},
        {"{\"userName\":\"Alex\",}", JsonReadReport::Status::NotJson},
        {"null", JsonReadReport::Status::NotAnObject},
        {"[1,2]", JsonReadReport::Status::NotAnObject},
        {"\"USER\"", JsonReadReport::Status::NotAnObject},
    };
    for (const auto& [text, status] : texts) {
        JsonReadReport report;
        const User user = UserJson::Read(text, report);
        EXPECT_EQ(report.status, status) << text;
        EXPECT_FALSE(report.error.empty()) << text;
        // Three of the texts hold a userName before the point where they break; none of it may
        // reach the record.
        EXPECT_EQ(user, User{}) << text;
    }
}

} // namespace
