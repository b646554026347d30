#pragma once
#include "platform/AppBackendSdk.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

// The app backend on a desktop keeps its analytics in "analytics.jsonl" in the data folder. Its dependency
// check makes sure that file can be appended to. Checks run on a worker thread that is started with the
// backend, so a request does not wait for a new thread to be scheduled.
class LocalAppBackend : public IAppBackendSdk {
public:
    static constexpr const char* kAnalyticsFileName = "analytics.jsonl";

    explicit LocalAppBackend(std::filesystem::path dataFolder);
    // Runs the checks still queued, so no continuation is lost or outlives the backend.
    ~LocalAppBackend() override;
    LocalAppBackend(const LocalAppBackend&) = delete;
    LocalAppBackend& operator=(const LocalAppBackend&) = delete;

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) override;

    std::filesystem::path AnalyticsFile() const { return dataFolder_ / kAnalyticsFileName; }
    // The check itself, on the calling thread.
    DependencyStatus CheckDependencies() const;
    // Blocks until every requested check has run its continuation.
    void WaitForChecks();

private:
    void Work();

    std::filesystem::path dataFolder_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void(DependencyStatus)>> requests_;
    int running_ = 0;
    bool stopping_ = false;
    std::thread worker_;
};
