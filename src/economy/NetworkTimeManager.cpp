/*
 * Fetches a UTC time over HTTP when the component awakes and keeps it going from the engine's
 * real-time clock. LoadNetworkTime polls the request frame by frame, ParseBody turns the answer
 * into seconds, and TimeHandler ties them to the current real time in one shared anchor.
 * NowSeconds adds the real time passed since, and has no value until an anchor is set.
 */
#include "economy/NetworkTimeManager.h"

#include "core/GameLogger.h"
#include "core/LocalDateTime.h"
#include "platform/ScopedStatic.h"
#include "platform/Time.h"

#include <cmath>
#include <string>

namespace {
struct Anchor {
    long long utcSeconds = 0;
    double realtime = 0;
};
std::optional<Anchor>& Clock()
{
    static RunScoped<std::optional<Anchor>> anchor;
    return anchor;
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}
} // namespace

void NetworkTimeManager::Awake()
{
    StartTask(LoadNetworkTime());
}

void NetworkTimeManager::OnDestroy()
{
    // The answer would land in a task that no longer exists.
    if (pending_ && http) http->Cancel(*pending_);
    Settle();
}

// Emptying pending_ first lets waiting_ drop only once for a request, even when OnDestroy follows
// an answer already settled.
void NetworkTimeManager::Settle()
{
    if (!pending_) return;
    pending_.reset();
    --waiting_;
}

// A host without a scheme gets plain http, and trailing slashes are removed before kPath is added.
// An empty host gives no endpoints, so the load ends without a request.
std::vector<std::string> NetworkTimeManager::Endpoints(const std::string& host)
{
    if (host.empty()) return {};
    std::string base = host.find("://") == std::string::npos ? "http://" + host : host;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return {base + kPath};
}

std::optional<long long> NetworkTimeManager::ParseBody(std::string_view body)
{
    // The size limit applies before trimming, so trailing blanks count towards it.
    if (body.size() > kMaxBodyBytes) return std::nullopt;
    while (!body.empty() && IsSpace(body.back())) body.remove_suffix(1);
    // yyyy-MM-dd-HH-mm-ss; the date and the time are read as the record's own text would be.
    if (body.size() != 19 || body[10] != '-' || body[13] != '-' || body[16] != '-') return std::nullopt;
    std::string text(body);
    // Three dashes are swapped to get the form LocalDateTime parses: the one after the date
    // becomes a space, and a time of 07-08-09 becomes 07:08:09.
    text[10] = ' ';
    text[13] = ':';
    text[16] = ':';
    const std::optional<std::tm> time = LocalDateTime::Parse(text);
    if (!time) return std::nullopt;
    return LocalDateTime::ToSeconds(*time);
}

Task NetworkTimeManager::LoadNetworkTime()
{
    for (const std::string& url : Endpoints(timeHost)) {
        if (!http) break;
        // The callback shares ownership of this slot, so it still has somewhere to write if the
        // task has ended.
        auto answer = std::make_shared<std::optional<HttpResponse>>();
        pending_ = http->Get(
            url, [answer](const HttpResponse& response) { *answer = response; }, kTimeoutSeconds);
        ++waiting_;
        for (;;) {
            // Polling comes before the wait, so an answer that is already there is used in the
            // same frame.
            http->Poll();
            if (*answer) break;
            co_await NextFrame();
        }
        Settle(); // in this frame, with the clock below: a waiter sees both at once
        const HttpResponse& response = **answer;
        if (!response.Ok()) {
            GameLogger::LogWarning(
                "No network time from " + url + ": " +
                (response.error.empty() ? "status " + std::to_string(response.status) : response.error));
            continue;
        }
        const std::optional<long long> seconds = ParseBody(response.body);
        if (!seconds) {
            GameLogger::LogWarning("The network time from " + url + " is not a date and time");
            co_return;
        }
        TimeHandler(*seconds);
        NetworkTimeLoaded = true;
        GameLogger::Log("Network time " + LocalDateTime::Format(LocalDateTime::FromSeconds(*seconds)) + " UTC");
        co_return;
    }
}

void NetworkTimeManager::TimeHandler(long long utcSeconds)
{
    TimeHandlerStarted = true;
    // Both values are taken together; the anchor is correct only if this runs as soon as the time
    // arrives.
    Clock() = Anchor{utcSeconds, Time::realtimeSinceStartup()};
}

std::optional<long long> NetworkTimeManager::NowSeconds()
{
    const std::optional<Anchor>& anchor = Clock();
    if (!anchor) return std::nullopt;
    // Whole seconds: the simulated clock sums 1/60 s steps, which may come out a hair short.
    const double passed = Time::realtimeSinceStartup() - anchor->realtime;
    // With an anchor of 1000 and 59.9999999 seconds passed, the small addition gives 1060 where a
    // bare floor would give 1059.
    return anchor->utcSeconds + static_cast<long long>(std::floor(passed + 1e-6));
}

std::optional<std::tm> NetworkTimeManager::networkDateTime()
{
    const std::optional<long long> seconds = NowSeconds();
    if (!seconds) return std::nullopt;
    return LocalDateTime::FromSeconds(*seconds);
}

// Dropping the anchor makes NowSeconds and networkDateTime return no value until TimeHandler runs
// again.
void NetworkTimeManager::Reset()
{
    Clock().reset();
    waiting_ = 0;
    NetworkTimeLoaded = false;
    TimeHandlerStarted = false;
}
