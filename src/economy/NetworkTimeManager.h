#pragma once
#include "platform/Component.h"
#include "platform/Http.h"
#include "platform/ScopedStatic.h"
#include "platform/Task.h"

#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Fetches the date and time from the game's time host once, when it is created in the loading scene, and
// keeps a running copy for the process: the answer moved on by the real time that has passed since it
// came. The host answers "yyyy-MM-dd-HH-mm-ss" in UTC; the offline earnings read it in the device's time
// zone (OfflineClock). Nothing of it is stored in the record.
class NetworkTimeManager : public Component {
public:
    static constexpr const char* kPath = "/time.php";
    static constexpr double kTimeoutSeconds = 10;
    // A date and time is 19 characters; anything much longer is not one.
    static constexpr std::size_t kMaxBodyBytes = 64;

    // Set in the scene. An empty host asks nothing.
    std::shared_ptr<IHttpClient> http;
    std::string timeHost;

    // A fetch has succeeded in this process.
    static inline RunScoped<bool> NetworkTimeLoaded{false};
    // The running clock has been started; it is started once per process.
    static inline RunScoped<bool> TimeHandlerStarted{false};

    // A fetch is under way: its answer, or its failure within kTimeoutSeconds, is still to come.
    static bool Waiting() { return waiting_ > 0; }

    // Now on the network clock (UTC), or nothing before an answer came.
    static std::optional<std::tm> networkDateTime();
    // The same moment as seconds since 1970-01-01 00:00:00 UTC.
    static std::optional<long long> NowSeconds();

    // The endpoints asked, in order: the host's "/time.php" over plain HTTP unless the host names a
    // scheme. None for an empty host.
    static std::vector<std::string> Endpoints(const std::string& host);
    // An answer's body as UTC seconds: at most kMaxBodyBytes, trailing white space ignored, then exactly
    // "yyyy-MM-dd-HH-mm-ss" naming a real moment.
    static std::optional<long long> ParseBody(std::string_view body);

    Task LoadNetworkTime();
    // Starts the running clock at `utcSeconds`, unless it runs already; either way the clock reads
    // `utcSeconds` now and moves on with real time.
    static void TimeHandler(long long utcSeconds);

    // Forgets the network time, as a new process would.
    static void Reset();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Settle();

    static inline RunScoped<int> waiting_{0};
    std::optional<HttpRequestId> pending_;
};
