/*
 * Checks how a network clock is started from one HTTP answer and read back, both directly and
 * through OfflineClock. Each test has Make build the manager with an HTTP client and a host, steps
 * the game so the request can go out and be answered, then reads the result. The first test uses a
 * real loopback server and the others a scripted client. Results are read through static members
 * of NetworkTimeManager, so a test relies on no network time being loaded when it begins.
 */
#include "economy/NetworkTimeManager.h"

#include "core/GameLogger.h"
#include "economy/OfflineClock.h"
#include "economy/OfflineTime.h"
#include "platform/CurlHttpClient.h"
#include "platform/GameObject.h"
#include "platform/LoopbackHttpServer.h"
#include "support/FakeHttpClient.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
// An empty optional becomes "none", so one string comparison covers both a time and its absence.
std::string Text(const std::optional<std::tm>& time)
{
    return time ? LocalDateTime::Format(*time) : "none";
}

class NetworkTimeTest : public ::testing::Test {
protected:
    // The object stays inactive until http and timeHost are set, so the component never becomes
    // active without them.
    NetworkTimeManager& Make(std::shared_ptr<IHttpClient> http, const std::string& host)
    {
        GameObject& object = GameObject::Create("NetworkTimeManager");
        object.SetActive(false);
        auto& manager = object.AddComponent<NetworkTimeManager>();
        manager.http = std::move(http);
        manager.timeHost = host;
        object.SetActive(true);
        return manager;
    }

    // Declared before the game, so the zone is set before the game is built and restored after it
    // is gone.
    TimeZoneScope zone{"UTC"};
    TestGame g;
};

// The time host over real HTTP on 127.0.0.1: one GET of /time.php, then a clock that runs with real time.
TEST_F(NetworkTimeTest, AnAnswerStartsAClockThatRunsOnWithRealTime)
{
    LoopbackHttpServer server(LoopbackHttpServer::Reply(200, "2024-03-05-17-04-09\n"));
    auto http = std::make_shared<CurlHttpClient>();
    Make(http, server.Url(""));
    // The bound of 500 rounds turns a missing answer into a failed assertion instead of a hang.
    for (int i = 0; i < 500 && !NetworkTimeManager::NetworkTimeLoaded; ++i) {
        http->WaitForActivity(50);
        g.Step();
    }
    ASSERT_TRUE(NetworkTimeManager::NetworkTimeLoaded);
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(server.LastRequest().rfind("GET /time.php HTTP/1.1\r\n", 0), 0u) << server.LastRequest();
    EXPECT_EQ(Text(NetworkTimeManager::networkDateTime()), "2024-03-05 17:04:09");
    g.StepSeconds(90);
    EXPECT_EQ(Text(NetworkTimeManager::networkDateTime()), "2024-03-05 17:05:39");
    EXPECT_EQ(http->PendingCount(), 0) << "asked once";
}

struct BodyCase {
    const char* name;
    HttpResponse response;
    const char* expected; // nullptr: no network time
};

// GoogleTest finds this overload by argument type and prints the name in failure messages.
void PrintTo(const BodyCase& c, std::ostream* out)
{
    *out << c.name;
}

// Most refused bodies break one rule: 19 characters plus 46 spaces make 65 bytes, one too many,
// and ServerError carries a valid date, so its status alone decides.
const BodyCase kBodies[] = {
    {"Exact", FakeHttpClient::Answer("2024-03-05-17-04-09"), "2024-03-05 17:04:09"},
    {"TrailingWhiteSpace", FakeHttpClient::Answer("2024-03-05-17-04-09 \r\n\t"), "2024-03-05 17:04:09"},
    {"LongerThan64Bytes", FakeHttpClient::Answer("2024-03-05-17-04-09" + std::string(46, ' ')), nullptr},
    {"LeadingWhiteSpace", FakeHttpClient::Answer(" 2024-03-05-17-04-09"), nullptr},
    {"OtherForm", FakeHttpClient::Answer("2024-03-05 17:04:09"), nullptr},
    {"NoSuchDay", FakeHttpClient::Answer("2024-02-30-17-04-09"), nullptr},
    {"BeforeTheCalendar", FakeHttpClient::Answer("1969-12-31-23-59-59"), nullptr},
    {"SignedYear", FakeHttpClient::Answer("-001-01-01-00-00-00"), nullptr},
    {"ServerError", FakeHttpClient::Answer("2024-03-05-17-04-09", 500), nullptr},
    {"NoAnswer", FakeHttpClient::Failure("Connection refused"), nullptr},
};

class NetworkTimeBodyTest : public NetworkTimeTest, public ::testing::WithParamInterface<BodyCase> {};

TEST_P(NetworkTimeBodyTest, OnlyAnExactDateAndTimeIsTaken)
{
    auto http = std::make_shared<FakeHttpClient>();
    // The scripted URL has a scheme and a single slash, while the host given below has no scheme
    // and ends in a slash; the answer arrives only if the manager joins them into this form.
    http->ScriptResponse("http://time.example/time.php", GetParam().response);
    Make(http, "time.example/");
    g.Step(3);
    // Must stop the test on failure, since the next line indexes the first request. A refused
    // answer is not asked for again within these steps.
    ASSERT_EQ(http->Requests().size(), 1u);
    EXPECT_DOUBLE_EQ(http->Requests()[0].timeoutSeconds, 10);
    const char* expected = GetParam().expected;
    EXPECT_EQ(NetworkTimeManager::NetworkTimeLoaded, expected != nullptr);
    EXPECT_EQ(Text(NetworkTimeManager::networkDateTime()), expected ? expected : "none");
}

// GoogleTest needs these names to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Bodies, NetworkTimeBodyTest, ::testing::ValuesIn(kBodies),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NetworkTimeTest, AnEmptyHostAsksNothing)
{
    auto http = std::make_shared<FakeHttpClient>();
    Make(http, "");
    g.Step(3);
    EXPECT_TRUE(http->Requests().empty());
    EXPECT_FALSE(NetworkTimeManager::NetworkTimeLoaded);
    EXPECT_FALSE(OfflineClock::Now().fromNetwork);
}

TEST_F(NetworkTimeTest, TheOfflineClockReadsTheNetworkTimeInTheDevicesZone)
{
    // Overrides the fixture's UTC for this test. In POSIX notation -3 means three hours east, so
    // 17:04:09 reads as 20:04:09.
    TimeZoneScope moscow("MSK-3");
    SettableLocalTime device; // reads 2024-03-09 17:05:42, days off the network
    auto http = std::make_shared<FakeHttpClient>();
    http->ScriptResponse("http://time.example/time.php", FakeHttpClient::Answer("2024-03-05-17-04-09"));
    Make(http, "http://time.example");
    g.Step(3);
    const OfflineClock::Reading now = OfflineClock::Now();
    EXPECT_TRUE(now.fromNetwork);
    EXPECT_EQ(OfflineClock::Text(now.seconds), "2024-03-05 20:04:09");
}

TEST_F(NetworkTimeTest, DestroyedWhileWaitingItDropsTheRequest)
{
    auto http = std::make_shared<FakeHttpClient>();
    NetworkTimeManager& manager = Make(http, "time.example");
    // No answer is scripted, so the request is still pending after this step.
    g.Step();
    ASSERT_EQ(http->PendingCount(), 1);
    GameObject::Destroy(&manager.gameObject());
    g.Step();
    EXPECT_EQ(http->PendingCount(), 0);
    // False means that the late answer found no request to complete.
    EXPECT_FALSE(http->RespondToLast(FakeHttpClient::Answer("2024-03-05-17-04-09")));
}
} // namespace
