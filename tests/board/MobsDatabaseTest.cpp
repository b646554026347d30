/*
 * Tests the mob catalogue as a lookup table and as a loader of JSON text. The fixture loads the
 * committed file into its own database without publishing it; tests that need the shared instance
 * publish a copy through SetInstance, which also fills the player's list of owned mobs. Several
 * lookups depend on the current player's record as well as on the catalogue, so the fixture
 * replaces that record. The loading tests need no fixture: they build small catalogues as text and
 * check what is accepted and how a rejection is worded.
 */
#include "board/MobsDatabase.h"
#include "core/CatalogueError.h"
#include "core/GameLogger.h"
#include "core/RuntimeDB.h"
#include "platform/Log.h"
#include "support/TestAssets.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

namespace {
const std::string kMobsFile = (TestAssets() / "mobs.json").string();

// The committed catalogue with a fresh player record installed; both are put back afterwards.
class MobsDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The player record and the logging switch are process-wide, so the previous values are
        // kept here and given back in TearDown; otherwise one test's boss or owned list would leak
        // into the next.
        savedUser_ = std::move(RuntimeDB::localUser);
        RuntimeDB::localUser = std::make_unique<User>();
        savedLogging_ = GameLogger::enableLogging;
        // The tests read warnings from the log, so the switch must be on whatever an earlier test
        // left it at.
        GameLogger::enableLogging = true;
        db_ = MobsDatabase::LoadFromFile(kMobsFile);
    }
    void TearDown() override
    {
        // Withdraws whatever the test published, so the next one starts without a shared
        // catalogue.
        MobsDatabase::SetInstance(nullptr);
        GameLogger::enableLogging = savedLogging_;
        RuntimeDB::localUser = std::move(savedUser_);
    }
    User& user() { return *RuntimeDB::localUser; }
    // The boss lives in the player record, not in the database; unlocking and the active
    // collection are worked out from it.
    void SetBoss(const std::string& id) { user().userProgress.DungeonProgress.Mob._id = id; }

    std::shared_ptr<MobsDatabase> db_;
    // Constructed with the fixture, before SetUp runs, so lines logged while the catalogue loads
    // are captured too.
    LogCapture log_;

private:
    std::unique_ptr<User> savedUser_;
    bool savedLogging_ = false;
};
} // namespace

TEST_F(MobsDatabaseTest, NextKindWalksTheWholeCatalogueThenStopsWithAWarning)
{
    const MobSO* next = nullptr;
    std::string id = "SlimeFirst";
    // Starts at 1 because SlimeFirst is entry 0; each round asks for the kind after the one just
    // returned.
    for (size_t i = 1; i < db_->MobSO.size(); ++i) {
        ASSERT_TRUE(db_->NextMobByID(id, next)) << id;
        // Compares addresses: the result points into the catalogue's own list and is not a copy,
        // so it must not be used after that list is changed or destroyed.
        ASSERT_EQ(next, &db_->MobSO[i]);
        id = next->id();
    }
    EXPECT_EQ(id, "StrayLast");
    EXPECT_TRUE(log_.Lines().empty());

    // At the end the call returns false and also sets next to null, so a caller cannot go on with
    // the kind from its previous call.
    EXPECT_FALSE(db_->NextMobByID("StrayLast", next));
    EXPECT_EQ(next, nullptr);
    ASSERT_EQ(log_.Lines().size(), 1u);
    EXPECT_EQ(log_.Lines()[0].level, LogLevel::Warning);
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(log_.Lines()[0].text.rfind("Error:  ", 0), 0u);
    EXPECT_GT(log_.Lines()[0].text.size(), std::string("Error:  ").size()) << "carries the range error's text";
}

TEST_F(MobsDatabaseTest, NextKindAfterAFamilysLastTierIsTheNextFamilysFirst)
{
    const MobSO* next = nullptr;
    ASSERT_TRUE(db_->NextMobByID("SlimeLast", next));
    EXPECT_EQ(next->id(), "ZombieFirst");
    ASSERT_TRUE(db_->NextMobByID("EnderLast", next));
    EXPECT_EQ(next->id(), "StrayFirst");
}

TEST_F(MobsDatabaseTest, UnknownIdsFindNothingAndLeadToTheFirstKind)
{
    // Near misses on purpose: matching is exact, so a change of case or a trailing space makes an
    // id unknown.
    for (const char* id : {"", "slimefirst", "SlimeFirst ", "SlimeSeventh", "NoneNone"}) {
        EXPECT_EQ(db_->GetMobByID(id), nullptr) << id;
        EXPECT_EQ(db_->IndexOf(id), -1) << id;
        EXPECT_EQ(db_->GetMobCost(id), 0) << id;
        EXPECT_EQ(db_->GetMobImage(id), "") << id;
        const MobSO* next = nullptr;
        // An unknown id is not a failure here: IndexOf gives -1, and the kind after that is entry
        // 0. Callers that need to tell the two apart must check the id first.
        EXPECT_TRUE(db_->NextMobByID(id, next)) << id;
        EXPECT_EQ(next, &db_->MobSO.front()) << id;
    }
    ASSERT_NE(db_->GetMobByID("ZombieThird"), nullptr);
    // ZombieThird is entry 8: six Slime tiers, then the third Zombie at 6 + 2.
    EXPECT_EQ(db_->GetMobCost("ZombieThird"), db_->MobSO[8].MobCost);
    EXPECT_EQ(db_->GetMobImage("ZombieThird"), "ZombieThird");
}

TEST_F(MobsDatabaseTest, ActiveKindsComeFromTheRecord)
{
    user().userProgress.CurrentMob._id = "SkeletonSecond";
    SetBoss("SkeletonThird");
    EXPECT_EQ(db_->GetActiveMob(), db_->GetMobByID("SkeletonSecond"));
    EXPECT_EQ(db_->GetActiveFightMob(), db_->GetMobByID("SkeletonThird"));

    // With no player record there is no active kind, and both calls must answer null instead of
    // reading through the missing record.
    RuntimeDB::localUser.reset();
    EXPECT_EQ(db_->GetActiveMob(), nullptr);
    EXPECT_EQ(db_->GetActiveFightMob(), nullptr);
}

TEST_F(MobsDatabaseTest, KindsUpToTheBossAreUnlocked)
{
    // ZombieSecond is entry 7, so entries up to and including 7 are unlocked and ZombieThird,
    // entry 8, is the first one locked.
    SetBoss("ZombieSecond");
    EXPECT_TRUE(db_->IsMobUnlocked("ZombieSecond"));
    EXPECT_TRUE(db_->IsMobUnlocked("SlimeFirst"));
    EXPECT_TRUE(db_->IsMobUnlocked("ZombieFirst"));
    EXPECT_FALSE(db_->IsMobUnlocked("ZombieThird"));
    EXPECT_FALSE(db_->IsMobUnlocked("StrayLast"));
    EXPECT_TRUE(db_->IsMobUnlocked("NotAMob")) << "an unknown id counts as unlocked";
}

TEST_F(MobsDatabaseTest, ActiveCollectionIsTheBossFamilyInOrder)
{
    SetBoss("SpiderFourth");
    std::vector<const MobSO*> family = db_->ActiveCollection();
    ASSERT_EQ(family.size(), 6u);
    // Spider is the fourth family, so its six kinds begin at 3 * 6 = 18. The whole family is
    // returned, not just the tiers up to the boss.
    for (size_t i = 0; i < family.size(); ++i) EXPECT_EQ(family[i], &db_->MobSO[18 + i]);

    SetBoss("Nobody");
    EXPECT_TRUE(db_->ActiveCollection().empty());
}

TEST_F(MobsDatabaseTest, PublishingFillsTheOwnedListOnceWithEveryKindNotOwned)
{
    MobsDatabase::SetInstance(db_->Copy());
    // A reference to the list inside the record, so it shows what SetInstance fills in on the line
    // before.
    const auto& owned = user().userProgress.OwnedMobsInfo.ownedMobs;
    ASSERT_EQ(owned.size(), db_->MobSO.size());
    for (size_t i = 0; i < owned.size(); ++i) {
        EXPECT_EQ(owned[i]._id, db_->MobSO[i].id());
        EXPECT_FALSE(owned[i].isOwned);
    }

    // A loaded record keeps its list, even a shorter one.
    user().userProgress.OwnedMobsInfo.ownedMobs = {OwnedMob("SlimeFirst")};
    // Marking the entry as owned shows that publishing again neither lengthens the list nor resets
    // its flags.
    user().userProgress.OwnedMobsInfo.ownedMobs[0].isOwned = true;
    MobsDatabase::SetInstance(db_->Copy());
    ASSERT_EQ(user().userProgress.OwnedMobsInfo.ownedMobs.size(), 1u);
    EXPECT_TRUE(user().userProgress.OwnedMobsInfo.ownedMobs[0].isOwned);
}

TEST_F(MobsDatabaseTest, ReferencesResolveAgainstThePublishedCatalogue)
{
    // Loading a file does not publish it, so even a valid reference finds nothing until
    // SetInstance is called.
    EXPECT_EQ(MobsDatabase::GetMob(MobReference("SlimeFirst")), nullptr) << "nothing published yet";
    MobsDatabase::SetInstance(db_->Copy());
    const MobSO* kind = MobsDatabase::GetMob(MobReference("CreeperFifth"));
    ASSERT_NE(kind, nullptr);
    // Creeper is the fifth family, so its fifth tier is entry 4 * 6 + 4 = 28 of the published
    // copy, not of db_.
    EXPECT_EQ(kind, &MobsDatabase::Instance()->MobSO[28]);
    EXPECT_EQ(MobsDatabase::GetMob(MobReference()), nullptr);
}

TEST_F(MobsDatabaseTest, PublishedCopyIsIndependentOfTheAsset)
{
    MobsDatabase::SetInstance(db_->Copy());
    MobsDatabase::Instance()->MobSO[0].MobCost = 1e9;
    EXPECT_NE(db_->MobSO[0].MobCost, 1e9);
    EXPECT_EQ(MobsDatabase::Instance()->GetMobCost("SlimeFirst"), 1e9);
}

TEST_F(MobsDatabaseTest, WrittenTextReadsBackToTheSameCatalogue)
{
    auto again = MobsDatabase::FromJsonText(db_->ToJsonText(), "copy");
    // Comparing the kinds shows that no value is lost in writing; comparing the text afterwards
    // also covers what lies outside the list.
    EXPECT_EQ(again->MobSO, db_->MobSO);
    EXPECT_EQ(again->ToJsonText(), db_->ToJsonText()) << "the catalogue keeps its shape, authoring mark included";
}

namespace {
using Json = nlohmann::ordered_json;

// Builds an entry that the loader accepts, so a rejection in the tests below comes from the one
// thing a case changes.
Json Kind(const std::string& type, const std::string& tier)
{
    return Json{{"MobCost", 15},
                {"MobExperience", 10},
                {"mobIncome", 1},
                {"mobDamage", 1},
                {"mobAttackDelay", 2},
                {"mobMining", 0},
                {"mobHealth", 80},
                {"MobType", type},
                {"MobTier", tier},
                {"MobSprite", "s"},
                {"MobModel", "m"},
                {"BossModel", "b"},
                {"MobColor", {{"r", 1}, {"g", 1}, {"b", 1}, {"a", 1}}}};
}
// Overwrites a single field of a valid entry, which is how the cases put in one wrong type or
// value at a time.
Json Kind(const std::string& type, const std::string& tier, const char* key, Json value)
{
    Json kind = Kind(type, tier);
    kind[key] = std::move(value);
    return kind;
}
// Wraps the entries in the top-level object. The order given is kept, because the order of the
// kinds is itself being tested.
std::string CatalogueText(const std::vector<Json>& kinds)
{
    Json list = Json::array();
    for (const auto& kind : kinds) list.push_back(kind);
    return Json{{"haveIterated", true}, {"MobSO", list}}.dump();
}
} // namespace

TEST(MobsDatabaseLoading, BadDataNamesTheFileAndTheEntry)
{
    struct Case {
        std::string text;
        std::string expected;
    };
    const Json first = Kind("Slime", "First");
    // Most faults sit in the second entry, behind a valid first one, to show that the message
    // points at the right index. The id in brackets appears only once type and tier are both
    // valid: a bad health gives "MobSO[1] (SlimeSecond)", a misspelt family just "MobSO[1]". A
    // repeated kind is caught by the same order rule as a misplaced one.
    const Case cases[] = {
        {"{not json", "mobs-test.json: not valid JSON"},
        {"[]", "mobs-test.json: top level: must be a JSON object"},
        {R"({"haveIterated": true})", "top level: \"MobSO\" is missing"},
        {CatalogueText({}), "MobSO: the catalogue holds no mob kind"},
        {CatalogueText({Kind("Zombie", "First")}), "MobSO[0]: the first kind must be SlimeFirst"},
        {CatalogueText({first, Kind("Slime", "Second", "mobHealth", "lots")}),
         "MobSO[1] (SlimeSecond): \"mobHealth\" must be a number"},
        {CatalogueText({first, Kind("Slime", "Second", "mobAttackDelay", 0)}),
         "MobSO[1] (SlimeSecond): \"mobAttackDelay\" must be above 0"},
        {CatalogueText({first, Kind("Slime", "Second", "MobCost", -1)}),
         "MobSO[1] (SlimeSecond): \"MobCost\" must not be negative"},
        {CatalogueText({first, Kind("Slim", "Second")}), "MobSO[1]: \"MobType\" has no member named \"Slim\""},
        {CatalogueText({first, Kind("None", "Second")}), "MobSO[1]: \"MobType\" must be a mob family"},
        {CatalogueText({first, Kind("Slime", "NextTier")}), "MobSO[1]: \"MobTier\" must be a tier"},
        {CatalogueText({first, first}), "MobSO[1] (SlimeFirst): kinds must follow family order"},
        {CatalogueText({Kind("Zombie", "First"), first}), "MobSO[1] (SlimeFirst): kinds must follow family order"},
        {CatalogueText({first, Kind("Slime", "Second", "MobColor", 3)}),
         "MobSO[1] (SlimeSecond): \"MobColor\" must be an object"},
    };
    for (const auto& c : cases) {
        try {
            MobsDatabase::FromJsonText(c.text, "mobs-test.json");
            // Reached only if nothing was thrown, so text that is wrongly accepted fails the test
            // too.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const CatalogueError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
            // The message must begin with the name passed as the second argument, which is how a
            // reader learns which file is at fault.
            EXPECT_EQ(std::string(e.what()).rfind("mobs-test.json: ", 0), 0u) << e.what();
        }
    }
}

TEST(MobsDatabaseLoading, MissingFileIsAClearError)
{
    // The inner catch checks the wording and throws again, so that EXPECT_THROW can still check
    // the type.
    EXPECT_THROW(
        {
            try {
                MobsDatabase::LoadFromFile("/nonexistent/mobs.json");
            } catch (const CatalogueError& e) {
                EXPECT_STREQ(e.what(), "/nonexistent/mobs.json: cannot open the catalogue file");
                throw;
            }
        },
        CatalogueError);
}

TEST(MobsDatabaseLoading, CataloguesMayLeaveOutTiersButKeepTheOrder)
{
    // The next kind is the next entry in the list, not the next tier by arithmetic: after
    // SlimeThird comes ZombieSecond, with the tiers between them absent. The list still has to
    // begin with SlimeFirst.
    auto db = MobsDatabase::FromJsonText(
        CatalogueText({Kind("Slime", "First"), Kind("Slime", "Third"), Kind("Zombie", "Second")}), "short");
    ASSERT_EQ(db->MobSO.size(), 3u);
    const MobSO* next = nullptr;
    ASSERT_TRUE(db->NextMobByID("SlimeThird", next));
    EXPECT_EQ(next->id(), "ZombieSecond");
}
