/*
 * Exercises the asynchronous HTTP client against a loopback server and against URLs that fail on
 * their own. Get starts a request and returns an id, while callbacks run from Poll, so the tests
 * have to keep calling Poll until an answer arrives. The cases cover replies, failures,
 * cancellation, and callbacks that start or cancel other requests during delivery.
 */
#include "platform/CurlHttpClient.h"

#include "LoopbackHttpServer.h"

#include <gtest/gtest.h>
#include <optional>

namespace {
// Waits on the client's sockets (not on a clock) until the answer is in; bounded so a broken client
// fails the test instead of hanging it.
std::optional<HttpResponse> Fetch(CurlHttpClient& client, const std::string& url, double timeoutSeconds = 5.0)
{
    std::optional<HttpResponse> answer;
    client.Get(
        url, [&](const HttpResponse& r) { answer = r; }, timeoutSeconds);
    EXPECT_FALSE(answer) << "the callback ran inside Get";
    for (int i = 0; i < 500 && !answer; ++i) {
        client.WaitForActivity(50);
        client.Poll();
    }
    return answer;
}

TEST(CurlHttpClientTest, DeliversStatusAndBodyOnlyFromPoll)
{
    LoopbackHttpServer server(LoopbackHttpServer::Reply(200, "2024-03-05-17-04-09"));
    CurlHttpClient client;

    const auto answer = Fetch(client, server.Url("/time.php"));

    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->Ok()) << answer->error;
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->body, "2024-03-05-17-04-09");
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(server.LastRequest().rfind("GET /time.php HTTP/1.1\r\n", 0), 0u) << server.LastRequest();
    EXPECT_EQ(client.PendingCount(), 0);
}

TEST(CurlHttpClientTest, ErrorStatusIsAnAnswerNotAFailure)
{
    LoopbackHttpServer server(LoopbackHttpServer::Reply(404, "not here"));
    CurlHttpClient client;

    const auto answer = Fetch(client, server.Url("/time.php"));

    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->Ok());
    EXPECT_EQ(answer->status, 404);
    // An empty error beside a 404 is what tells a server's refusal from a failed transfer, where
    // error is filled in.
    EXPECT_EQ(answer->error, "");
    EXPECT_EQ(answer->body, "not here");
}

TEST(CurlHttpClientTest, FailuresArriveAsErrorsWithoutABody)
{
    // One byte over the limit is enough to turn a 200 reply into an error.
    LoopbackHttpServer huge(LoopbackHttpServer::Reply(200, std::string(CurlHttpClient::kMaxBodyBytes + 1, 'x')));
    LoopbackHttpServer hung("", LoopbackHttpServer::Mode::Silent);
    std::string refusedUrl;
    {
        LoopbackHttpServer closed("");
        refusedUrl = closed.Url("/time.php"); // nothing listens there once it is gone
    }
    // Some expected texts lack their first letter so that either case matches: "onnect" is found
    // in both "Connect" and "connect". The empty text matches whatever the error says.
    const struct {
        std::string url;
        double timeout;
        const char* expected;
    } cases[] = {
        {huge.Url("/"), 5.0, "larger than"},      {hung.Url("/"), 0.2, "timed out"}, {refusedUrl, 5.0, "onnect"},
        {"file:///etc/hostname", 5.0, "rotocol"}, {"not a url at all", 5.0, ""},
    };
    CurlHttpClient client;
    for (const auto& c : cases) {
        const auto answer = Fetch(client, c.url, c.timeout);
        ASSERT_TRUE(answer) << c.url;
        EXPECT_FALSE(answer->Ok()) << c.url;
        EXPECT_FALSE(answer->error.empty()) << c.url;
        EXPECT_NE(answer->error.find(c.expected), std::string::npos) << c.url << ": " << answer->error;
        EXPECT_EQ(answer->body, "") << c.url;
    }
}

TEST(CurlHttpClientTest, CancelledRequestNeverCallsBack)
{
    LoopbackHttpServer hung("", LoopbackHttpServer::Mode::Silent);
    CurlHttpClient client;
    bool called = false;

    // The short timeout gives a request that survived Cancel something to report in the later
    // Poll.
    const HttpRequestId id = client.Get(
        hung.Url("/"), [&](const HttpResponse&) { called = true; }, 0.05);
    client.Poll();
    client.Cancel(id);
    EXPECT_EQ(client.PendingCount(), 0);
    client.WaitForActivity(100);
    client.Poll();
    EXPECT_FALSE(called);
    client.Cancel(id); // a second cancel is harmless
}

TEST(CurlHttpClientTest, RequestStartedFromACallbackIsDeliveredByALaterPoll)
{
    CurlHttpClient client;
    std::vector<std::string> order;
    // These file URLs need no server: the client refuses the scheme, and that failure is still
    // delivered through the callback.
    client.Get("file:///first", [&](const HttpResponse&) {
        order.push_back("first");
        client.Get("file:///second", [&](const HttpResponse&) { order.push_back("second"); });
    });

    // Stops at the first delivery. Had the nested request been answered in the same Poll, order
    // would already hold two entries.
    for (int i = 0; i < 100 && order.empty(); ++i) client.Poll();
    EXPECT_EQ(order, std::vector<std::string>{"first"});
    for (int i = 0; i < 100 && order.size() < 2; ++i) client.Poll();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
}

TEST(CurlHttpClientTest, CallbackCanCancelARequestThatFinishedInTheSamePoll)
{
    CurlHttpClient client;
    HttpRequestId ids[2] = {};
    int calls = 0;
    // Each callback cancels the other request: i = 0 gets other = 1. The ids are captured by
    // reference because ids[1] is not yet assigned when the first callback is made.
    for (int i = 0; i < 2; ++i)
        ids[i] = client.Get("file:///x", [&, other = 1 - i](const HttpResponse&) {
            ++calls;
            client.Cancel(ids[other]);
        });

    for (int i = 0; i < 100 && client.PendingCount() > 0; ++i) client.Poll();
    client.Poll();
    EXPECT_EQ(calls, 1);
}
} // namespace
