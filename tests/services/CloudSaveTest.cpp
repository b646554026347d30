/*
 * Drives login, load, save and logout against scripted games services and checks the record, the
 * log lines and the SDK calls that follow. After InitializeServices a test starts an action and
 * then steps the game, since the answers wait for a poll. Tests that save call CloudCopyKnown
 * first so that commits go ahead. RuntimeDB::localUser is the record in use, while the prefs text
 * under kUserKey is what a save sends, so a test may give the two different coins. The last tests
 * need no fixture and check error names and text encoding.
 */
#include "services/CloudSaveEncoding.h"
#include "services/CloudSaveFixture.h"

#include <gtest/gtest.h>

namespace {
// The coins tell records apart, so a test can see which one was installed or committed; apart from
// the name, the rest keeps its defaults.
User RecordWithCoins(double coins)
{
    User user;
    user.userName = "Returning";
    user.currency.Coins._value = coins;
    return user;
}
} // namespace

TEST_F(CloudSaveFixture, SignInOnANewDeviceInstallsTheCloudRecordAsRead)
{
    // The tutorial flags are clear: the local load's repair would replace this record, the cloud load must not.
    const User cloud = RecordWithCoins(1234);
    sdk->cloudBytes = FakeGamesServicesSdk::Bytes(UserJson::Write(cloud));
    InitializeServices();

    controller->Login();
    ASSERT_TRUE(game.StepUntil([&] { return runtimeDB->isSaveLoaded; }, 10));

    ASSERT_TRUE(RuntimeDB::localUser);
    EXPECT_EQ(*RuntimeDB::localUser, cloud);
    EXPECT_EQ(games->signInState(), GamesService::SignInState::Succeeded);
    // The whole list is compared, so a second open or a commit during the load would fail here
    // too.
    EXPECT_EQ(sdk->calls,
              (std::vector<std::string>{"initialize", "activate", "authenticate", "open:TestSave", "read:TestSave"}));
    // Steps that went well are information: a player's log keeps errors for what failed.
    for (const char* line : {"Login..", "Successful login! Attempting to load save file", "Loading from cloud...",
                             "OPENING CLOUD SAVE...", "Loaded save! : ", "SAVE LOADED!"}) {
        EXPECT_EQ(game.log().Count(LogLevel::Info, line), 1) << line;
        EXPECT_EQ(game.log().Count(LogLevel::Error, line), 0) << line;
    }
    EXPECT_EQ(game.log().Count(LogLevel::Error, ""), 0) << "nothing failed";
}

TEST_F(CloudSaveFixture, ACloudRecordIsRepairedAndItsBoostsEndAsAfterALocalLoad)
{
    User cloud = RecordWithCoins(4321);
    cloud.userProgress.UserBuffs.earningMultiplier = 2;
    cloud.userProgress.UserBuffs.damageSpeedMultiplier = 2;
    cloud.userProgress.UserBuffs.earningMultiplierDuration = 90;
    // An emptied list is something the load has to repair: the fresh cells are expected back.
    cloud.userProgress.TransitionCells.clear();
    sdk->cloudBytes = FakeGamesServicesSdk::Bytes(UserJson::Write(cloud));
    InitializeServices();

    controller->Login();
    ASSERT_TRUE(game.StepUntil([&] { return runtimeDB->isSaveLoaded; }, 10));

    const UserProgress& progress = RuntimeDB::localUser->userProgress;
    EXPECT_EQ(progress.TransitionCells, UserProgress::FreshTransitionCells());
    // The expected buffs are the default multipliers in place of both 2s, with the duration of 90
    // kept.
    UserBuffs resting;
    resting.earningMultiplierDuration = 90;
    EXPECT_EQ(progress.UserBuffs, resting);
    EXPECT_EQ(RuntimeDB::localUser->currency.Coins._value, 4321);
}

TEST_F(CloudSaveFixture, RefusedOrLostCloudDataIsWarnedAboutWithTheGameLogOff)
{
    // The switch goes off before anything runs: both warnings below have to be written regardless
    // of it.
    GameLogger::enableLogging = false;
    // The JSON stops after the colon and cannot be parsed. The raw text must end up under
    // kUnreadableCloudKey, so that it is not lost when a fresh record takes its place.
    sdk->cloudBytes = FakeGamesServicesSdk::Bytes("{\"userName\":");
    InitializeServices();
    controller->Login();
    ASSERT_TRUE(game.StepUntil([&] { return runtimeDB->isSaveLoaded; }, 10));
    EXPECT_EQ(game.log().Count(LogLevel::Warning, "The cloud save cannot be read"), 1);
    EXPECT_EQ(game.prefs().GetString(CloudSaveManager::kUnreadableCloudKey).value_or(""), "{\"userName\":");

    // A record is in use by now, so this load runs beside it. The warning has to carry the name of
    // the status.
    sdk->openStatus = SavedGameRequestStatus::TimeoutError;
    controller->Load();
    game.Step(5);
    EXPECT_EQ(game.log().Count(LogLevel::Warning, "The cloud copy could not be read (TimeoutError)"), 1);
}

TEST_F(CloudSaveFixture, ADeviceWithALocalRecordReadsTheCloudOnlyToCompare)
{
    // Both sides hold the same 5 coins, so the comparison finds no difference and the copy becomes
    // Known without a question to the player.
    sdk->cloudBytes = FakeGamesServicesSdk::Bytes(UserJson::Write(RecordWithCoins(5)));
    // The state of a finished local load has three parts, all needed before the login: the record
    // in memory, its text in the prefs and the loaded flag.
    RuntimeDB::localUser = std::make_unique<User>(RecordWithCoins(5));
    game.prefs().SetString(RuntimeDB::kUserKey, UserJson::Write(*RuntimeDB::localUser));
    runtimeDB->isSaveLoaded = true;
    InitializeServices();

    controller->Login();
    game.Step(10);

    EXPECT_EQ(games->signInState(), GamesService::SignInState::Succeeded);
    EXPECT_EQ(sdk->Count("read"), 1);
    EXPECT_EQ(RuntimeDB::localUser->currency.Coins._value, 5);
    EXPECT_FALSE(CloudCopyChoice::Pending()) << "the same copy: nothing to choose";
    EXPECT_EQ(manager->cloudCopy(), CloudSaveManager::CloudCopy::Known);
}

// One way for a load to bring no usable record. In two of the rows both requests succeed and only
// the bytes are empty or unreadable, which is why the level differs by row.
struct FailedLoadCase {
    // Becomes part of the GoogleTest name, so it must be unique and made of letters and digits.
    const char* name;
    // Handed to the fake as it is, where nullopt would mean no answer. Each row gives a status, so
    // no request is left waiting.
    std::optional<SavedGameRequestStatus> open;
    std::optional<SavedGameRequestStatus> read;
    std::vector<uint8_t> cloudBytes;
    const char* statusLine; // written to the engine log
    const char* gameLine;   // through GameLogger
    LogLevel level;         // of both: information when the read went well, an error when it failed
};

// GoogleTest finds this overload through the argument's type and prints the name instead of the
// raw bytes of the struct.
void PrintTo(const FailedLoadCase& c, std::ostream* out)
{
    *out << c.name;
}

// Joins the fixture to the table of cases, so each row runs with a new fake and cleared statics.
class CloudLoadWithoutRecord : public CloudSaveFixture, public ::testing::WithParamInterface<FailedLoadCase> {};

// A device without a record must be able to start whichever step brought nothing: a default User
// is installed and isSaveLoaded is set.
TEST_P(CloudLoadWithoutRecord, EndsWithAFreshRecordMarkedLoaded)
{
    const FailedLoadCase& c = GetParam();
    sdk->openStatus = c.open;
    sdk->readStatus = c.read;
    sdk->cloudBytes = c.cloudBytes;
    InitializeServices();

    controller->Login();
    ASSERT_TRUE(game.StepUntil([&] { return runtimeDB->isSaveLoaded; }, 10));

    ASSERT_TRUE(RuntimeDB::localUser);
    EXPECT_EQ(*RuntimeDB::localUser, User{});
    EXPECT_EQ(game.log().Count(c.level, c.statusLine), 1);
    EXPECT_EQ(game.log().Count(c.level, c.gameLine), 1);
}

// OpenRefused leaves the read on Success with a valid record of 7 coins. Code that went on reading
// after the refused open would install it, and the comparison with User{} would fail. In
// ReadFailed the fake passes no bytes along with the error.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, CloudLoadWithoutRecord,
    ::testing::Values(
        FailedLoadCase{"EmptySavedGame",
                       SavedGameRequestStatus::Success,
                       SavedGameRequestStatus::Success,
                       {},
                       "Loaded save! : ",
                       "SAVE LOADED!",
                       LogLevel::Info},
        FailedLoadCase{"OpenRefused", SavedGameRequestStatus::AuthenticationError, SavedGameRequestStatus::Success,
                       FakeGamesServicesSdk::Bytes(UserJson::Write(RecordWithCoins(7))), "AuthenticationError",
                       "UNKNOWN LOAD SAVE ERROR", LogLevel::Error},
        FailedLoadCase{"ReadFailed", SavedGameRequestStatus::Success, SavedGameRequestStatus::InternalError,
                       FakeGamesServicesSdk::Bytes(UserJson::Write(RecordWithCoins(7))), "InternalError",
                       "UNKNOWN LOAD SAVE ERROR", LogLevel::Error},
        FailedLoadCase{"UnreadableText", SavedGameRequestStatus::Success, SavedGameRequestStatus::Success,
                       FakeGamesServicesSdk::Bytes("not a record"), "Loaded save! : ", "SAVE LOADED!", LogLevel::Info}),
    [](const auto& info) { return std::string(info.param.name); });

// A refusal is a regular answer: it arrives with a step, sets Failed and logs no failure. An
// exception means the request itself could not be made, and that is logged as an error.
TEST_F(CloudSaveFixture, ARefusedSignInCallsNothingAndAFailedRequestLogsIt)
{
    InitializeServices();
    sdk->signIn = FakeGamesServicesSdk::SignIn::Refuse;
    controller->Login();
    game.Step(5);
    EXPECT_EQ(games->signInState(), GamesService::SignInState::Failed);
    EXPECT_FALSE(game.log().Contains("Failed to log in"));
    EXPECT_FALSE(game.log().Contains("Successful login!"));
    EXPECT_FALSE(games->IsAuthenticated());
    EXPECT_EQ(sdk->Count("open"), 0);

    sdk->signIn = FakeGamesServicesSdk::SignIn::Throw;
    controller->Login();
    // No step comes before these checks: the fake throws inside Authenticate, so both lines are
    // written by the time Login returns.
    EXPECT_EQ(game.log().Count(LogLevel::Error, "sign-in cannot be requested"), 1);
    EXPECT_EQ(game.log().Count(LogLevel::Error, "Failed to log in"), 1);
    EXPECT_FALSE(runtimeDB->isSaveLoaded);
}

TEST_F(CloudSaveFixture, SaveCommitsTheStoredTextWithTheTimeOfSaving)
{
    InitializeServices();
    CloudCopyKnown();
    // Setting the flag directly skips the sign-in and with it the load that a successful Login
    // starts, so the save is tested alone.
    sdk->authenticated = true;
    const std::string stored = UserJson::Write(RecordWithCoins(42));
    game.prefs().SetString(RuntimeDB::kUserKey, stored);
    RuntimeDB::localUser = std::make_unique<User>(RecordWithCoins(1)); // the cloud copy is the stored text

    controller->Save();
    game.Step(3);

    EXPECT_EQ(sdk->CommittedText(), stored);
    ASSERT_TRUE(sdk->committedUpdate.description);
    // The fixture's fixed clock makes the time predictable. No device name follows it here, so the
    // text ends with the time.
    EXPECT_EQ(*sdk->committedUpdate.description, std::string("Last save : ") + FixedLocalTime::kText);
    EXPECT_EQ(game.log().Count(LogLevel::Info, "Saving to cloud..."), 1);
    EXPECT_EQ(game.log().Count(LogLevel::Info, "Saving.. : "), 1);
    EXPECT_EQ(game.log().Count(LogLevel::Error, ""), 0);
}

// With nothing stored under kUserKey, a default User is written out, so the cloud never receives
// an empty text this way.
TEST_F(CloudSaveFixture, SaveWithoutAStoredTextSendsAFreshRecord)
{
    InitializeServices();
    CloudCopyKnown();
    sdk->authenticated = true;
    manager->SaveToCloud();
    game.Step(3);
    EXPECT_EQ(sdk->CommittedText(), UserJson::Write(User{}));
}

TEST_F(CloudSaveFixture, ACharacterAboveAsciiReachesTheCloudAsAQuestionMark)
{
    InitializeServices();
    CloudCopyKnown();
    sdk->authenticated = true;
    // C3 A9 is one letter in two bytes. It must come out as a single question mark, which leaves
    // the JSON around it intact.
    game.prefs().SetString(RuntimeDB::kUserKey, "{\"userName\":\"Jos\xC3\xA9\"}");
    manager->SaveToCloud();
    game.Step(3);
    EXPECT_EQ(sdk->CommittedText(), "{\"userName\":\"Jos?\"}");
}

TEST_F(CloudSaveFixture, KnownProblemsAreReportedAndTheOpenIsStillMade)
{
    // A space and a tab count as no name, yet the open below is requested with exactly this text.
    games->cloudSaveName = " \t";
    InitializeServices();
    CloudCopyKnown();
    sdk->openStatus = SavedGameRequestStatus::BadInputError;

    controller->Save();
    game.Step(3);

    // Both problems are named in one line before the services answer. They do not stop the
    // request: it is the failed open that keeps the commit from being made.
    EXPECT_EQ(game.log().Count(LogLevel::Error, "NotAuthenticated, CloudSaveNameNotSet"), 1);
    EXPECT_EQ(sdk->Count("open: \t"), 1);
    EXPECT_EQ(sdk->Count("commit"), 0);
    EXPECT_EQ(game.log().Count(LogLevel::Error, "BadInputError"), 1);
}

TEST_F(CloudSaveFixture, AFailedCommitIsOnlyLogged)
{
    InitializeServices();
    CloudCopyKnown();
    sdk->authenticated = true;
    sdk->commitStatus = SavedGameRequestStatus::InternalError;
    RuntimeDB::localUser = std::make_unique<User>(RecordWithCoins(3));
    manager->SaveToCloud();
    game.Step(3);
    EXPECT_EQ(game.log().Count(LogLevel::Error, "InternalError"), 1);
    // This line marks a commit that succeeded, as the saving test above shows, so it must be
    // absent here.
    EXPECT_FALSE(game.log().Contains("Saving.. : "));
    EXPECT_EQ(RuntimeDB::localUser->currency.Coins._value, 3);
}

TEST_F(CloudSaveFixture, ALoadAnsweredAfterARecordWasTakenIsDropped)
{
    InitializeServices();
    sdk->authenticated = true;
    sdk->cloudBytes = FakeGamesServicesSdk::Bytes(UserJson::Write(RecordWithCoins(777)));
    // No answer arrives until the game steps, which leaves room to put another record in place
    // first.
    controller->Load();
    // Start-up gave up waiting and went on with a record of its own.
    RuntimeDB::localUser = std::make_unique<User>(RecordWithCoins(1));
    // The address is compared as well as the coins, so even a replacement by an equal record would
    // be noticed.
    const User* inUse = RuntimeDB::localUser.get();
    runtimeDB->isSaveLoaded = true;
    game.Step(5);
    EXPECT_EQ(RuntimeDB::localUser.get(), inUse);
    EXPECT_EQ(inUse->currency.Coins._value, 1);

    sdk->openStatus = SavedGameRequestStatus::TimeoutError; // the failure branch would install a fresh record
    controller->Load();
    game.Step(5);
    EXPECT_EQ(RuntimeDB::localUser.get(), inUse);
}

TEST_F(CloudSaveFixture, LogoutSignsOutOnlyASignedInPlayer)
{
    InitializeServices();
    controller->Logout();
    EXPECT_EQ(sdk->Count("signOut"), 0);
    sdk->authenticated = true;
    controller->Logout();
    EXPECT_EQ(sdk->Count("signOut"), 1);
    // Two logouts give two lines but one SDK call: the message is written whether or not anyone
    // was signed in.
    EXPECT_EQ(game.log().Count(LogLevel::Info, "Logged out!"), 2);
}

TEST(GamesServiceErrorNames, ListEverySetFlag)
{
    // Bits without a name are printed as a decimal number. In the last row 0x12 is 18: the 2 is
    // NotAuthenticated, and the 16 left over appears as "16".
    const std::pair<GamesServiceError, const char*> cases[] = {
        {GamesServiceError::None, "None"},
        {GamesServiceError::NotAuthenticated, "NotAuthenticated"},
        {GamesServiceError::NotAuthenticated | GamesServiceError::SaveGameNotEnabled |
             GamesServiceError::CloudSaveNameNotSet,
         "NotAuthenticated, SaveGameNotEnabled, CloudSaveNameNotSet"},
        {GamesServiceError::Timeout | GamesServiceError::CloudSaveNameNotSet, "Timeout, CloudSaveNameNotSet"},
        {static_cast<GamesServiceError>(0x12), "NotAuthenticated, 16"},
    };
    for (const auto& [error, name] : cases) EXPECT_EQ(ToString(error), name);
}

TEST(CloudSaveEncodingText, KeepsOneBytePerCharacter)
{
    // Some literals are split because a hex escape takes every hex digit after it: "\xAC5" would
    // be read as one escape, not as AC followed by the digit 5.
    const std::pair<std::string, std::string> cases[] = {
        {"{\"a\":\"plain \\u00e9\"}", "{\"a\":\"plain \\u00e9\"}"},
        {"caf\xC3\xA9", "caf?"}, // two-byte character
        {"\xE2\x82\xAC"
         "5",
         "?5"},                      // euro sign, three bytes
        {"\xF0\x9F\x98\x80!", "?!"}, // emoji, four bytes
        {"a\xFF"
         "b",
         "a?b"},            // a stray byte
        {"\xC3", "?"},      // a sequence cut short
        {"\xC0\xAF", "??"}, // an overlong slash is two stray bytes
        {"", ""},
    };
    for (const auto& [text, ascii] : cases) {
        const auto bytes = CloudSaveEncoding::ToAscii(text);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), ascii) << text;
    }
}

// Unlike ToAscii, decoding keeps valid characters of any length. Each byte that fits no valid
// sequence becomes U+FFFD, which is EF BF BD in UTF-8.
TEST(CloudSaveEncodingText, DecodingReplacesWhatIsNotUtf8)
{
    const auto decode = [](const std::string& raw) {
        return CloudSaveEncoding::DecodeUtf8(std::vector<uint8_t>(raw.begin(), raw.end()));
    };
    EXPECT_EQ(decode("caf\xC3\xA9"), "caf\xC3\xA9");
    EXPECT_EQ(decode("a\xFF"
                     "b"),
              "a\xEF\xBF\xBD"
              "b");
    // UTF-8 does not allow surrogates, so none of the three bytes is accepted and each gets its
    // own replacement.
    EXPECT_EQ(decode("\xED\xA0\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"); // a lone surrogate half
}
