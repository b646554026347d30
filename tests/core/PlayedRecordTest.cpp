#include "core/RuntimeDB.h"

#include "core/RuntimeDBFixture.h"
#include "core/UserJson.h"
#include "platform/JsonValue.h"

#include <fstream>
#include <sstream>

namespace {
// A record the game wrote after a first session (the tutorial to its end, two more spawns, half a
// minute of income), exported with `--export`. Saved games from before a change must load unchanged.
std::string PlayedRecordText()
{
    std::ifstream in(std::string(BLOCKMERGE_SOURCE_DIR) + "/tests/core/golden/played_record.json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// `written` without the members `before` lacks: what a later version added to the record. Each added
// member must hold the value a fresh record gives it, so an old saved game reads as it was plus defaults.
JsonValue WithoutAddedMembers(const JsonValue& written, const JsonValue& before, const JsonValue& fresh)
{
    if (!written.is_object() || !before.is_object()) return written;
    JsonValue kept = JsonValue::object();
    for (auto it = written.begin(); it != written.end(); ++it) {
        const auto old = before.find(it.key());
        const auto freshValue = fresh.is_object() ? fresh.find(it.key()) : fresh.end();
        if (old == before.end()) {
            EXPECT_TRUE(freshValue != fresh.end() && *freshValue == it.value())
                << "added member " << it.key() << " holds a fresh record's value";
            continue;
        }
        kept[it.key()] = WithoutAddedMembers(it.value(), *old, freshValue != fresh.end() ? *freshValue : JsonValue());
    }
    return kept;
}

void ExpectSameRecord(const std::string& written, const std::string& golden)
{
    const JsonValue before = JsonValue::parse(golden);
    EXPECT_EQ(WithoutAddedMembers(JsonValue::parse(written), before, JsonValue::parse(UserJson::Write(User{}))), before)
        << "every member kept, in its place, with its value";
}

using PlayedRecord = RuntimeDBFixture;
} // namespace

TEST_F(PlayedRecord, ReadsMemberForMemberAndWritesBackTheSameText)
{
    const std::string text = PlayedRecordText();
    ASSERT_FALSE(text.empty());
    JsonReadReport report;
    const User user = UserJson::Read(text, report);
    EXPECT_TRUE(report.Readable());
    EXPECT_TRUE(report.nullMembers.empty());
    EXPECT_TRUE(report.mismatchedMembers.empty());
    ExpectSameRecord(UserJson::Write(user), text);

    EXPECT_DOUBLE_EQ(user.currency.Coins._value, 582.4500000000011);
    EXPECT_DOUBLE_EQ(user.currency.Gems._value, 3);
    EXPECT_EQ(user.userProgress.Level.userLevel, 2);
    EXPECT_TRUE(user.userProgress.TutorialProgress.IsComplete());
    EXPECT_EQ(user.userProgress.CurrentMob._id, "SlimeSecond");
    EXPECT_EQ(user.userProgress.DungeonProgress.Mob._id, "SlimeThird");
    EXPECT_EQ(user.userProgress.MobCells.size(), 2u);
}

TEST_F(PlayedRecord, TheLocalLoadInstallsItAsItIsAndTheNextSaveWritesTheSameText)
{
    const std::string text = PlayedRecordText();
    game.prefs().SetString(RuntimeDB::kUserKey, text);
    RuntimeDB& holder = CreateHolder();

    RuntimeDB::LoadLocalUser();
    ASSERT_NE(RuntimeDB::localUser, nullptr);
    EXPECT_TRUE(holder.isSaveLoaded);
    EXPECT_EQ(*RuntimeDB::localUser, UserJson::Read(text)) << "no repair was needed";
    for (const char* key : {RuntimeDB::kUnreadableKey, RuntimeDB::kSetAsideKey})
        EXPECT_FALSE(game.prefs().HasKey(key)) << key;

    RuntimeDB::savingAllowed = true;
    RuntimeDB::SaveUser();
    ExpectSameRecord(Stored(), text);
}
