#pragma once
#include "platform/AppBackendSdk.h"
#include "platform/AwaitedWork.h"
#include "platform/WorkerThread.h"

#include <filesystem>
#include <functional>
#include <mutex>
#include <string>

// The app backend on a desktop keeps its analytics in "analytics.jsonl" in the data folder, one JSON line
// an event: {"event":"ad_reward_success","time":"2026-12-25 17:30:00"}. Its dependency check makes sure
// that file can be appended to; checks run on a worker thread started with the backend. A desktop gets
// no push messages: the handlers are kept, and nothing ever calls them.
class LocalAppBackend : public IAppBackendSdk {
public:
    static constexpr const char* kAnalyticsFileName = "analytics.jsonl";
    // The local time of an event, as text; unset: no time in the line.
    using Clock = std::function<std::string()>;

    explicit LocalAppBackend(std::filesystem::path dataFolder, Clock clock = {});

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) override;
    void SetDatabaseUrl(const std::string& url) override;
    DatabaseHandle GetDatabaseRoot() override;
    StorageHandle GetStorage(const std::string& bucket) override { return {bucket}; }
    void SubscribePushMessages(TokenHandler onToken, MessageHandler onMessage) override;
    void LogEvent(const std::string& name) override;

    std::filesystem::path AnalyticsFile() const { return dataFolder_ / kAnalyticsFileName; }
    // The check itself, on the calling thread.
    DependencyStatus CheckDependencies() const;
    // Blocks until every requested check has run its continuation.
    void WaitForChecks() { worker_.WaitIdle(); }
    bool HasPushHandlers() const;

private:
    std::filesystem::path dataFolder_;
    Clock clock_;
    std::string databaseUrl_;
    mutable std::mutex pushMutex_;
    TokenHandler onToken_;
    MessageHandler onMessage_;
    WorkerThread worker_; // it stops (running what is queued) before the rest goes
    // A simulated clock waits for the checks, so one lands on the frame after its request.
    AwaitedWork::Registration awaited_ = AwaitedWork::Register([this] { worker_.WaitIdle(); });
};
