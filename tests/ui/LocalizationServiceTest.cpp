/*
 * Checks how texts are found and what the shipped tables hold. A LocalizationService picks a table
 * when it is activated, from the language set in Application, with English as the fallback; the
 * static GetTranslate, the labels and the upgrade and number texts then read that choice. The
 * language must therefore be set before the service is built, and a later service takes over from
 * an earlier one. The TEST cases work on the JSON tables directly, without an engine, apart from
 * the one for a missing table.
 */
#include "core/LargeNumber.h"
#include "core/registry/PotionRegistry.h"
#include "economy/UpgradeSO.h"
#include "platform/Application.h"
#include "platform/Json.h"
#include "platform/ui/Text.h"
#include "scenes/templates/LocalizationServiceTemplate.h"
#include "support/TestAssets.h"
#include "ui/LocalizationHelper.h"
#include "ui/LocalizationTableReader.h"
#include "ui/UiTestFixture.h"

#include <set>

namespace {
// "twice" is given two times in English to show which pair wins, and "blank" holds an empty text,
// which must stay distinct from an absent key.
const UiTest::Pairs kEnglish = {{"greeting", "Hello"}, {"blank", ""}, {"twice", "first"}, {"twice", "second"}};
const UiTest::Pairs kRussian = {{"greeting", "Привет"}, {"blank", ""}, {"twice", "первый"}};

const std::filesystem::path kData = TestAssets();
} // namespace

using LocalizationServiceTest = UiTest;

TEST_F(LocalizationServiceTest, ChoosesTheTableOfTheDeviceLanguageOrEnglish)
{
    struct Case {
        const char* language;
        const char* greeting;
    };
    for (Case c : {Case{"Russian", "Привет"}, Case{"English", "Hello"}, Case{"German", "Hello"}}) {
        SCOPED_TRACE(c.language);
        g.log().Clear();
        MakeLocalization(c.language, kEnglish, kRussian);
        EXPECT_EQ(LocalizationService::GetTranslate("greeting"), c.greeting);
        EXPECT_EQ(LocalizationService::ActiveLanguage, c.language); // kept even when English serves it
        EXPECT_TRUE(g.log().Contains("Localization Service Initialized Successfully"));
    }
}

TEST_F(LocalizationServiceTest, ALanguageWhosePairHoldsNoTableReadsEnglish)
{
    Application::SetSystemLanguage("German");
    auto& object = GameObject::Create("LocalizationService");
    // Kept inactive while its pairs are added, because the service chooses its table on
    // activation; activated earlier it would find no pairs.
    object.SetActive(false);
    auto& en = Table<EnglishTranslates>(object, "EnglishTranslates", kEnglish);
    auto& service = object.AddComponent<LocalizationService>();
    // The pair for German is found but its table is null, so the choice has to look at the table,
    // and not just at the pair, before it settles.
    service.translates.dictionary.push_back({"German", nullptr});
    service.translates.dictionary.push_back({"English", &en});
    object.SetActive(true);
    EXPECT_EQ(LocalizationService::GetTranslate("greeting"), "Hello");
}

TEST_F(LocalizationServiceTest, LooksUpTheFirstPairAndKeepsEmptyTexts)
{
    MakeLocalization("English", kEnglish, kRussian);
    EXPECT_EQ(LocalizationService::GetTranslate("twice"), "first");
    // An empty text is a valid answer and comes back as it is, without falling back to the key;
    // the static label further down decides otherwise.
    EXPECT_EQ(LocalizationService::GetTranslate("blank"), "");
    EXPECT_EQ(LocalizationService::GetTranslate("Greeting"), "Greeting"); // ordinal: case matters
}

TEST_F(LocalizationServiceTest, AnAbsentKeyReadsAsItselfWithOneWarningPerKey)
{
    MakeLocalization("Russian", kEnglish, kRussian);
    EXPECT_EQ(LocalizationService::GetTranslate("no_such_key"), "no_such_key");
    EXPECT_EQ(LocalizationService::GetTranslate("no_such_key"), "no_such_key");
    EXPECT_EQ(LocalizationService::GetTranslate("other_key"), "other_key");
    // Two lookups of the same key give one warning. The quotes are part of the searched text, so
    // the count is for this exact key.
    EXPECT_EQ(g.log().Count(LogLevel::Warning, "\"no_such_key\""), 1);
    EXPECT_EQ(g.log().Count(LogLevel::Warning, "\"other_key\""), 1);
    EXPECT_TRUE(g.log().Contains("Russian table"));
}

TEST_F(LocalizationServiceTest, WithoutAnyServiceTextsReadAsTheirKeys)
{
    // A fresh engine has no tables: the one chosen by an earlier service went with its scene.
    EXPECT_EQ(LocalizationService::GetTranslate("greeting"), "greeting");
}

TEST_F(LocalizationServiceTest, StaticLabelShowsTheTranslationOrElseItsKey)
{
    MakeLocalization("Russian", kEnglish, kRussian);
    auto label = [](const std::string& key) -> Text& {
        auto& object = GameObject::Create("Label:" + key);
        auto& text = object.AddComponent<Text>();
        // The placeholder shows that the helper writes the text as it is added, with no frame
        // stepped, and that a key without a translation replaces it too.
        text.text = "placeholder";
        object.AddComponent<LocalizationHelper>(key);
        return text;
    };
    EXPECT_EQ(label("greeting").text, "Привет");
    // GetTranslate gives an empty string for this key, and the helper shows the key instead, so
    // the label is not left empty.
    EXPECT_EQ(label("blank").text, "blank");
    EXPECT_EQ(label("missing").text, "missing");
}

TEST_F(LocalizationServiceTest, MaintenanceAppendsMissingKeysAndKeepsExistingPairs)
{
    auto& service = MakeLocalization("English", {{"b", "B"}}, {{"c", "C"}});
    auto& keys = Table<LocalizationKeysTemplate>(service.gameObject(), "Keys", {{"a", ""}, {"b", ""}});
    service.KeysTemplate = &keys;
    // Each table gets the template's keys it lacks, at its end, in template order and with an
    // empty text. English has b and gains a; Russian has c and gains a and b. The pair for c stays
    // though the template does not name it.
    service.FillMissingKeys();
    auto english = service.translates.Find("English")->get()->keyPhraseDictionary;
    auto russian = service.translates.Find("Russian")->get()->keyPhraseDictionary;
    using P = CustomKeyValuePair<std::string, std::string>;
    EXPECT_EQ(english.dictionary, (std::vector<P>{{"b", "B"}, {"a", ""}}));
    EXPECT_EQ(russian.dictionary, (std::vector<P>{{"c", "C"}, {"a", ""}, {"b", ""}}));
}

TEST(LocalizationTableReader, RefusesMalformedTablesNamingTheFile)
{
    struct Case {
        const char* text;
        const char* reason;
    };
    // The reader is stricter than a table in memory: a key given twice is refused here, while a
    // lookup takes the first of two pairs. Each row fails for its own reason, and the message has
    // to carry both the file name and that reason.
    for (Case c :
         {Case{R"(["a", "b"])", "must be an object"}, Case{R"({"a": 1})", "\"a\" is not a string"},
          Case{R"({"a": "x", "b": "y", "a": "z"})", "\"a\" is given twice"}, Case{R"({"a": )", "not valid JSON"}}) {
        SCOPED_TRACE(c.text);
        try {
            LocalizationTableReader::Parse(c.text, "xx.json");
            ADD_FAILURE() << "accepted";
        } catch (const JsonError& e) {
            EXPECT_NE(std::string(e.what()).find("xx.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
    auto table = LocalizationTableReader::Parse(R"({"z": "last", "a": "", "m": "Ёж"})", "ok.json");
    ASSERT_EQ(table.dictionary.size(), 3u);
    EXPECT_EQ(table.dictionary[0].key, "z"); // authored order is kept
    EXPECT_EQ(table.dictionary[2].value, "Ёж");
}

TEST(LocalizationTables, EnglishAndRussianHoldTheSameKeysAndNoEmptyText)
{
    auto english = LocalizationTableReader::ReadFile(kData / "localization" / "en.json");
    auto russian = LocalizationTableReader::ReadFile(kData / "localization" / "ru.json");
    std::set<std::string> englishKeys, russianKeys;
    for (const auto& [key, text] : english.dictionary) {
        englishKeys.insert(key);
        EXPECT_FALSE(text.empty()) << "en: " << key;
    }
    for (const auto& [key, text] : russian.dictionary) {
        russianKeys.insert(key);
        EXPECT_FALSE(text.empty()) << "ru: " << key;
    }
    // Comparing whole sets catches a key missing on either side, and it lets the checks that
    // follow look a key up in English alone.
    EXPECT_EQ(englishKeys, russianKeys);

    // Every key the game logic composes texts from.
    for (const char* key : {"achievement_mob_defeated",
                            "achievement_chapter_unlocked",
                            "active_chapter",
                            "button_state_on",
                            "button_state_off",
                            "new_achivement_unlocked",
                            "no_currency_warning",
                            "upgrade_offline_gold_tittle",
                            "upgrade_offline_gold_description",
                            "upgrade_offline_gems_tittle",
                            "upgrade_offline_gems_description",
                            "upgrade_spawner_cells",
                            "upgrade_spawner_cells_count_description",
                            "upgrade_damage_cells",
                            "upgrade_dungeon_cells_count_description",
                            "upgrade_mob_cells",
                            "upgrade_mob_cells_description",
                            "upgrade_mob_income_tittle",
                            "upgrade_mob_income_description",
                            "upgrade_mob_dps_tittle",
                            "upgrade_mob_dps_description"})
        EXPECT_TRUE(englishKeys.count(key)) << key;
}

// Potions keep no names of their own: the tables name every potion of the registry.
TEST(LocalizationTables, NameEveryPotionOfTheRegistry)
{
    const std::pair<PotionType, const char*> names[] = {
        {PotionType::EarningDouble, "x2 Coins multiplier"},   {PotionType::EarningSpeed, "x2 Coins Earning Speed"},
        {PotionType::DamageDouble, "x2 Mobs Damage"},         {PotionType::DamageSpeed, "x2 Mobs Attack Speed"},
        {PotionType::MiningDouble, "x2 Mining multiplier"},   {PotionType::MiningSpeed, "x2 Mining Speed"},
        {PotionType::DivideBossHealth, "Divide Boss Health"}, {PotionType::FastTimeForward, "Fast Forward 1 Hour"},
    };
    // A potion added to the registry fails here until it gets a row above, so the loop cannot pass
    // over it unnoticed.
    ASSERT_EQ(std::size(names), PotionRegistry::Count());
    auto english = LocalizationTableReader::ReadFile(kData / "localization" / "en.json");
    for (const auto& [type, name] : names) {
        const std::string* text = english.Find(LocalizationService::PotionKey(type));
        ASSERT_TRUE(text) << LocalizationService::PotionKey(type);
        EXPECT_EQ(*text, name);
    }
    EXPECT_EQ(LocalizationService::PotionKey(PotionType::MiningSpeed), "potion_MiningSpeed");
}

TEST_F(LocalizationServiceTest, SceneServiceReadsTheShippedTables)
{
    Application::SetSystemLanguage("Russian");
    LocalizationServiceTemplate::Build(nullptr, kData);
    EXPECT_EQ(LocalizationService::GetTranslate("button_state_on"), "ВКЛ");
    EXPECT_EQ(LocalizationService::GetTranslate("upgrade_level_too_low"), "Нужен уровень выше");

    // The second service is built in the same engine; it reads English for French and replaces the
    // Russian choice made above.
    Application::SetSystemLanguage("French");
    LocalizationServiceTemplate::Build(nullptr, kData);
    // The upgrade rows' English wording is kept word for word.
    EXPECT_EQ(LocalizationService::GetTranslate("upgrade_level_too_low"), "Your lvl too low");
    EXPECT_EQ(LocalizationService::GetTranslate("upgrade_price_max"), "max.");
    EXPECT_EQ(LocalizationService::GetTranslate("upgrade_level_max"), "Lvl. MAX");
    EXPECT_EQ(LocalizationService::GetTranslate("upgrade_level_prefix"), "Lvl.");
}

TEST(LocalizationServiceTemplate, AMissingTableStopsStartUpNamingTheFile)
{
    // A missing file is reported with the same JsonError as a malformed one. FAIL leaves the test
    // at once when no error comes.
    TestGame g;
    try {
        LocalizationServiceTemplate::Build(nullptr, "/nonexistent-data");
        FAIL() << "built without tables";
    } catch (const JsonError& e) {
        EXPECT_NE(std::string(e.what()).find("en.json"), std::string::npos) << e.what();
    }
}

// Russian reads every family, chapter and number word in Russian; English keeps its own wording.
TEST_F(LocalizationServiceTest, FamiliesAndNumberWordsFollowTheLanguage)
{
    struct Case {
        const char* language;
        const char* family;
        const char* requirement;
        const char* chapter;
        const char* upgrade;
        const char* million;
    };
    for (Case c : {Case{"Russian", "Паук", "СлизеньLast", "Паук", "Доход: Зомби", "1.23 млн"},
                   Case{"English", "Spider", "SlimeLast", "Spiders", "Income: Zombie", "1.23 million"}}) {
        SCOPED_TRACE(c.language);
        Application::SetSystemLanguage(c.language);
        LocalizationServiceTemplate::Build(nullptr, kData);
        EXPECT_EQ(LocalizationService::FamilyName(MobType::Spider), c.family);
        // Only the family's name is translated: "SlimeLast" keeps its "Last" and becomes
        // "СлизеньLast" in Russian.
        EXPECT_EQ(LocalizationService::WithFamilyName("SlimeLast"), c.requirement);
        EXPECT_EQ(LocalizationService::FamiliesName("Spider"), c.chapter);
        UpgradeSO income;
        income.UpgradeType = UpgradeType::IncreaseMaxSpawnerCellsIncome;
        income.MobType = MobType::Zombie;
        std::string name, description;
        ASSERT_TRUE(income.GetUpgradeNameAndDescription(name, description));
        EXPECT_EQ(name, c.upgrade);
        // ToString is given no language; the word comes from the table chosen by the service just
        // built. 1234567 is 1.234567 million, shown with two decimals.
        EXPECT_EQ(LargeNumber::ToString(1234567), c.million);
    }
}

// The Russian table keeps one word for gems and addresses the player one way ("ты") throughout.
TEST(LocalizationTables, RussianUsesOneWordForGemsAndOneFormOfAddress)
{
    auto russian = LocalizationTableReader::ReadFile(kData / "localization" / "ru.json");
    auto english = LocalizationTableReader::ReadFile(kData / "localization" / "en.json");
    const char* formal[] = {" вы ", " вас ", " вам ", " ваш", " Ваш", "Вы ", "Вас ", "йте ", "йте.", "ите ", "ите."};
    for (const auto& [key, text] : russian.dictionary) {
        // The spaces let the patterns match at both ends of a text: "Нажмите" becomes " Нажмите "
        // and is caught by "ите ", which would miss it without the trailing space.
        const std::string padded = " " + text + " ";
        for (const char* word : formal) EXPECT_EQ(padded.find(word), std::string::npos) << key << ": " << text;
        // The first letter is left out so that the word is found with a capital or a small one;
        // "ристалл" below works the same way.
        EXPECT_EQ(text.find("амоцвет"), std::string::npos) << key << ": " << text;
        const std::string* englishText = english.Find(key);
        // The search for "gem" is case sensitive, so a text is held to this rule only if the
        // English one has the word in small letters.
        if (englishText && englishText->find("gem") != std::string::npos) {
            EXPECT_NE(text.find("ристалл"), std::string::npos) << key << ": " << text;
        }
    }
}
